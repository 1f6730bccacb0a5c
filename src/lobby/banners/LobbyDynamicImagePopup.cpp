/*
 * Shows one lobby banner for a PopupVO and opens what the record's click behaviour names when it
 * is tapped. Show checks the display window, loads the picture, finds the featured machine if one
 * is to be opened, and then connects the button and a countdown that runs once a second; it
 * returns false as soon as one of these checks fails. Later the window check or the countdown can
 * end the banner, and both tell the owner through m_CleanItem. The open methods take the record as
 * an argument and look up the rest in the backend at the time of the tap.
 */
#include "lobby/banners/LobbyDynamicImagePopup.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/assets/DownloadManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/LobbyEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/loyalty/LoyaltyPopup.h"
#include "economy/offers/OfferPasses.h"
#include "economy/piggybank/PopupPigBank.h"
#include "economy/wheels/WheelController.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/header/HeaderWidgets.h"
#include "lobby/model/LobbyModel.h"
#include "lobby/widgets/LobbyIconLoyaltyLock.h"
#include "progression/missions/MissionModel.h"
#include "progression/missions/MissionPopup.h"
#include "progression/puzzles/PuzzlePopup.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/generic/DynamicImagePopup.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(LobbyDynamicImagePopup)

namespace {

using Click = PopupVO::eOnClickBehaviour;
using Tutorial = TutorialManager::TutorialType;

// Keeps a missing trigger apart from a value of 0: featuredLink rejects both, while openMachine
// falls back to OpenMachineID only when the trigger is missing.
std::optional<int> featuredValue(const PopupVO& popup)
{
    const auto featured = popup.GetTrigger(PopupVO::eTriggerType::featured);
    return featured ? std::optional(featured->Value) : std::nullopt;
}

void logMissingFeatured(const PopupVO& popup)
{
    Log::error("popupvo: " + popup.Name + ", have not featured trigger or game_id");
}

/// The featured value as the text that offers carry in their feature id, or nothing after logging why.
std::optional<QString> featuredLink(const PopupVO& popup)
{
    const auto value = featuredValue(popup);
    if (!value || *value == 0) {
        logMissingFeatured(popup);
        return std::nullopt;
    }
    // Offers are matched by text, so a value of 42 has to become "42".
    return QString::number(*value);
}

/// Closable, under its own name, in front of whatever is showing.
BasicPopup* openInFront(const QString& name)
{
    return PopupManager::GetInstance()->AddPopup(name, true, name, true);
}

/// A step the tutorial lacks gates nothing.
bool isReachedByLevel(Tutorial step)
{
    const auto tutorialStep = TutorialManager::GetInstance().GetTutorialStep(step);
    return !tutorialStep || SocialEngine::backend().user().Level() >= tutorialStep->Level;
}

std::shared_ptr<LobbyButtonVO> machineWithId(int id)
{
    // The lobby model may not be there yet; callers treat null as no such machine.
    const auto& model = SocialEngine::backend().LobbyModel;
    return model ? model->LobbyButtons().firstWhere([&](const auto& machine) { return machine->id == id; }) : nullptr;
}

/// Seconds until a content's moment, or nothing when it names none.
std::optional<double> secondsUntil(const ServerTime& moment)
{
    return moment.isEmpty() ? std::nullopt : std::optional(DynamicImagePopup::secondsUntil(moment));
}

void openMission(EMissionType kind, const QString& popupName)
{
    const auto& missions = SocialEngine::backend().MissionModel;
    // Without a mission model, or while missions are locked, the tap does nothing.
    if (missions && missions->GetLockInfo().isEmpty())
        MissionPopup::open(popupName, kind, true);
}

} // namespace

bool LobbyDynamicImagePopup::Show(const std::shared_ptr<PopupVO>& popup, CleanItem cleanItem)
{
    // Has to be set before CheckDisPlayTime, which reads the record from here.
    m_Popup = popup;
    m_CleanItem = std::move(cleanItem);
    CheckDisPlayTime();
    // dropOut has by now told the owner and destroyed the object, so nothing more may be set up on
    // it.
    if (m_dropped)
        return false;

    // A picture that does not decode is no better than none.
    const Sprite picture = Sprite::fromFile(DownloadManager::GetDownloadPath(popup->FileName()));
    if (!picture) {
        Log::warning("The banner " + popup->Name + " has no picture to show");
        dropOut();
        return false;
    }
    m_AdImage->setSprite(picture);
    m_AdImage->setSize(picture.size());
    setActive(true);

    // Only a banner that opens a machine needs one at this point. If it cannot be found, neither
    // the button nor the countdown is connected.
    if (popup->ClickBehaviour == Click::open_machine && !setUpFeaturedMachine())
        return false;

    if (auto* button = findInChildren<Button>(Scene::Search::WithInactive))
        button->onClick.add(this, &LobbyDynamicImagePopup::setButtonAction);
    // Starts without a delay, so the labels do not wait a second for their first text.
    m_timer = callRepeating(0, 1, [this] { ShowTimer(); });
    return true;
}

bool LobbyDynamicImagePopup::setUpFeaturedMachine()
{
    const auto featured = featuredValue(*m_Popup);
    // A value of 0 names no machine and is logged like a missing trigger.
    if (!featured || *featured == 0) {
        logMissingFeatured(*m_Popup);
        return false;
    }
    m_FeaturedMachine = machineWithId(*featured);
    if (!m_FeaturedMachine)
        return false;
    // Only a machine with a loyalty level above 0 gets the lock icon.
    if (m_FeaturedMachine->LoyaltyLevel > 0) {
        m_LoyaltyLock.instantiate<LobbyIconLoyaltyLock>(item())->SetLock(
            m_FeaturedMachine->ReferenceID, -1, m_FeaturedMachine->LoyaltyLevel, m_FeaturedMachine->EndTime);
    }
    return true;
}

void LobbyDynamicImagePopup::CheckDisPlayTime()
{
    if (m_Popup->DisplayEndTime.isEmpty())
        return;
    const auto left = secondsUntil(m_Popup->DisplayEndTime);
    if (!left)
        return;
    // With 90 seconds left the next check comes after 91, when the result is about -1 and the
    // banner goes. The extra second matters because exactly 0 is not yet below zero: without it
    // the check would be repeated with no delay.
    if (*left < 0)
        dropOut();
    else
        m_windowCheck = callLater(*left + 1, [this] { CheckDisPlayTime(); });
}

void LobbyDynamicImagePopup::ShowTimer()
{
    // Without either moment there is nothing to count, so both labels are hidden with their
    // parents and the timer ends after this first run.
    if (m_Popup->StartInTime.isEmpty() && m_Popup->EndInTime.isEmpty()) {
        Scene::setActive(m_StartTime->parentItem(), false);
        Scene::setActive(m_EndTime->parentItem(), false);
        m_timer.cancel();
        return;
    }
    // Hides the label's whole parent when its moment is missing or past, and returns the seconds
    // left so that the caller can see whether the end has come.
    const auto showCountdown = [](Label* label, const QString& key, const ServerTime& moment) {
        const auto left = secondsUntil(moment);
        Scene::setActive(label->parentItem(), left && *left > 0);
        if (left && *left > 0)
            label->setText(DynamicImagePopup::CountdownText(key, *left));
        return left;
    };
    showCountdown(m_StartTime, "start_in", m_Popup->StartInTime);
    const auto toEnd = showCountdown(m_EndTime, "end_in", m_Popup->EndInTime);
    // A banner with only a start time has no value here and keeps its timer. At the end the timer
    // is cancelled first, so the owner is called once from here and not again each second.
    if (toEnd && *toEnd <= 0) {
        m_timer.cancel();
        if (m_CleanItem)
            m_CleanItem(item());
    }
}

void LobbyDynamicImagePopup::setButtonAction()
{
    SetPopupClickBehaviour(m_Popup);
}

void LobbyDynamicImagePopup::dropOut()
{
    // The callback is taken out of the member before it is called, so that onDestroy, which
    // follows from destroyObject, does not call it a second time.
    if (const CleanItem clean = std::exchange(m_CleanItem, {}))
        clean(item());
    // Show is still running when its own window check leads here, and learns from this flag that
    // it has to stop.
    m_dropped = true;
    // Ends the pending window check and the countdown, which would otherwise work on a banner that
    // is going away.
    cancelCalls();
    destroyObject();
}

void LobbyDynamicImagePopup::onDestroy()
{
    // Covers a banner that is destroyed from outside, for example with its scene; after dropOut
    // the callback is already empty.
    if (m_CleanItem)
        m_CleanItem(item());
}

void LobbyDynamicImagePopup::SetPopupClickBehaviour(const std::shared_ptr<PopupVO>& popup)
{
    if (!popup)
        return;
    switch (popup->ClickBehaviour) {
    case Click::open_piggy: PopupPigBank::Open(SocialEngine::backend().PigBankVO(), true); break;
    case Click::open_tournament: Events::instance().Raise(UILoadTournamentArena()); break;
    case Click::open_loyalty: LoyaltyPopup::Open(true); break;
    case Click::open_questionnaire: openInFront("popup_questionnaire"); break;
    case Click::open_popup: openPopup(*popup); break;
    case Click::open_gift: openInFront("popup_friend_gift"); break;
    case Click::open_po: openPO(*popup); break;
    case Click::open_machine: openMachine(*popup); break;
    case Click::open_wheel: OpenWheel(); break;
    case Click::open_mission:
    case Click::open_mission_bingo: openMission_Bingo(); break;
    case Click::open_mission_slot: openMission_Slot(); break;
    case Click::open_collection: openPuzzle(*popup); break;
    case Click::open_bank: openBank(); break;
    case Click::open_rolling_po: openSuperOffer(*popup); break;
    case Click::open_three_po: openThreePo(*popup); break;
    case Click::open_club: openClub({}); break;
    case Click::open_club_event: openClub("EventPage"); break;
    case Click::none: break;
    }
}

void LobbyDynamicImagePopup::openPopup(const PopupVO& popup)
{
    const auto link = featuredLink(popup);
    if (!link)
        return;
    // A copy, since an opened popup may drop an expired record from the list.
    const auto contents = List(SocialEngine::backend().PopupVOs());
    // Does not stop at the first match: every record that carries this feature id is opened.
    for (const auto& each : contents) {
        if (each->FeatureId == *link)
            DynamicImagePopup::Open(each);
    }
}

// The three offer openers differ only in the behaviour they pass on. Without a usable featured
// value, featuredLink logs the reason and nothing opens.
void LobbyDynamicImagePopup::openPO(const PopupVO& popup)
{
    if (const auto link = featuredLink(popup))
        OfferPasses::openFeatured(PopupVO::eOnClickBehaviour::open_po, *link);
}

void LobbyDynamicImagePopup::openSuperOffer(const PopupVO& popup)
{
    if (const auto link = featuredLink(popup))
        OfferPasses::openFeatured(PopupVO::eOnClickBehaviour::open_rolling_po, *link);
}

void LobbyDynamicImagePopup::openThreePo(const PopupVO& popup)
{
    if (const auto link = featuredLink(popup))
        OfferPasses::openFeatured(PopupVO::eOnClickBehaviour::open_three_po, *link);
}

void LobbyDynamicImagePopup::openMachine(const PopupVO& popup)
{
    // A trigger with the value 0 is not replaced by OpenMachineID; it is looked up as id 0.
    const int id = featuredValue(popup).value_or(popup.OpenMachineID);
    const auto machine = machineWithId(id);
    if (!machine)
        return;
    // The lobby may list a machine that this build has no view for. The player is then shown the
    // update popup, and the click event, which would ask for that view, is not raised.
    if (!SocialEngine::instance->IsViewExist(machine->ReferenceID))
        return UpdateRibben::showUpdatePopup();
    Events::instance().Raise(UILobbyButtonClicked{
        {"name", machine->ReferenceID}, {"id", machine->id}, {"type", static_cast<int>(machine->MachineType)}});
}

void LobbyDynamicImagePopup::OpenWheel()
{
    // The wheel's own opener asks the shop whether it sells.
    HourlyBonus::WheelController::OpenPaidWheelOffer(SocialEngine::backend().GetWheelVo(), true);
}

void LobbyDynamicImagePopup::openMission_Bingo()
{
    openMission(EMissionType::BingoGame, "popup_mission_bingo");
}

void LobbyDynamicImagePopup::openMission_Slot()
{
    openMission(EMissionType::SlotGame, "popup_mission_slot");
}

void LobbyDynamicImagePopup::openPuzzle(const PopupVO& popup)
{
    // Below the level of the collection step the tap has no effect, not even a message.
    if (!isReachedByLevel(Tutorial::collect_system))
        return;
    auto* opened = PopupManager::GetInstance()->AddPopup<PuzzlePopup>("popup_puzzle");
    // Without a trigger this is 0, and the popup still opens but keeps its own m_InitAlbumID.
    const int album = featuredValue(popup).value_or(0);
    if (opened && album > 0)
        opened->m_InitAlbumID = album;
}

void LobbyDynamicImagePopup::openBank()
{
    openInFront("popup_bank");
}

void LobbyDynamicImagePopup::openClub(const QString& pageName)
{
    // The page name is passed on as it is: empty for open_club, "EventPage" for open_club_event.
    if (isReachedByLevel(Tutorial::club_system))
        SocialEngine::instance->LoadClubView(pageName);
}

#include "moc_LobbyDynamicImagePopup.cpp"
