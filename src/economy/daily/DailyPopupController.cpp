/*
 * Runs the five-day strip from its opening to its close. On start the controller builds the model,
 * lets the view fill its tiles and starts the opening animation. The tiles must be filled before
 * the opening, which walks the filled list and uses the sound source found during filling. A tap
 * on today's tile raises an event that the controller turns into a backend request. The answer
 * comes back through the model, today's tile counts its coins up and then down to zero, and the
 * event raised at the end of that count closes the popup.
 */
#include "economy/daily/DailyPopupController.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/audio/SoundManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(DailyPopupSingleViewPresenter)
REGISTER_QML_TYPE(DailyPopupDayViewPresenter)
REGISTER_QML_TYPE(DailyPopupTodayViewPresenter)
REGISTER_QML_TYPE(DailyPopupView)
REGISTER_QML_TYPE(DailyPopupController)

namespace {

constexpr float k_TileFade = 0.2f;
// Seconds from the start of the tile sequence, by position in the strip. The second tile starts
// 0.04 s before the first has faded in; each later one starts as the one before it ends, for
// example 0.16 + 0.2 = 0.36.
constexpr float k_TileStarts[] = {0, 0.16f, 0.36f, 0.56f, 0.76f};
constexpr float k_PastAlpha = 0.7f;
constexpr float k_TodayShift = 25;
constexpr float k_CountTime = 2;
constexpr float k_Rest = 0.5f;
constexpr float k_LightsDelay = 1.2f;

} // namespace

// The user record is declared first in the class and so is bound before the two members that read
// it. Two days in a row make today day 3.
DailyPopupModel::DailyPopupModel()
    : m_UserData(SocialEngine::backend().user()), CurrentDay(m_UserData.AmountOfDaysInARow() + 1),
      DailyBonusesAmount(m_UserData.DailyBonusesAmounts())
{
    Events::instance().AddListener<SocialDailyResponseEvent>(this, [this] {
        // The flag drops before DailyCollected runs, so a second answer finds it false and the
        // coins are counted once.
        if (!std::exchange(m_IsListening, false))
            return;
        Events::instance().RemoveListeners(this);
        DailyCollected();
    });
}

void DailyPopupModel::CallCollect()
{
    SocialEngine::backend().CallCollectDaily();
}

void DailyPopupSingleViewPresenter::SetAmount(double amount)
{
    // The number is kept beside the text because AnimateExtraCoins starts its count from it.
    m_DayAmount = amount;
    m_DayCoinAmount->setText(Utils::FormatBalance(amount));
}

void DailyPopupDayViewPresenter::AlphaTint()
{
    // Dims the children and not the tile itself: openTiles later fades the tile's own opacity to
    // 1, which would wipe out a tint put there.
    Scene::setActive(m_Darken, true);
    for (QQuickItem* child : Scene::children(item())) {
        if (child != m_Darken)
            child->setOpacity(k_PastAlpha);
    }
}

void DailyPopupDayViewPresenter::DestroyArrow()
{
    if (m_Arrow)
        Scene::destroy(m_Arrow);
}

void DailyPopupTodayViewPresenter::Initialize()
{
    // As the last sibling, today's tile is drawn over its neighbours at the same z. The arrow
    // check below reads m_DayNumber, so the day must be set before this method is called.
    Scene::setAsLastSibling(item());
    if (m_NextDayArrow) {
        QA::Log("DAY NUMBER " + QString::number(m_DayNumber));
        if (m_DayNumber > 4)
            Scene::setActive(m_NextDayArrow, false);
    }
    m_Button->onClick.add(this, [this] {
        // Switched off before the event goes out, so a second tap cannot send a second request.
        // After a success it stays off, since the popup closes; a failure that can be tried again
        // goes through Free.
        m_Button->setInteractable(false);
        if (m_ButtonAlphaToTint)
            m_ButtonAlphaToTint->setOpacity(k_PastAlpha);
        Events::instance().Raise(UICollectDailyCalled());
    });
}

void DailyPopupTodayViewPresenter::Free()
{
    m_Button->setInteractable(true);
    if (m_ButtonAlphaToTint)
        m_ButtonAlphaToTint->setOpacity(1);
}

void DailyPopupTodayViewPresenter::updateText()
{
    if (m_DayCoinAmount)
        m_DayCoinAmount->setText(Utils::FormatBalance(m_DayAmount));
}

// Counts the loyalty share on top of the amount, rests, then counts everything down to zero. With
// 1000 coins and a boost of 0.25 it runs 1000 to 1250 in 2 s, waits 0.5 s, then runs 1250 to 0 in
// 2 s. The starting amount is copied first because every step of the count overwrites m_DayAmount.
void DailyPopupTodayViewPresenter::AnimateExtraCoins(double boost)
{
    const double amount = m_DayAmount;
    const auto count = [this](double from, double to) {
        return Tween::value(this, from, to, k_CountTime, [this](double shown) {
            m_DayAmount = shown;
            updateText();
        });
    };
    Tween sequence = Tween::sequence(this);
    // With no boost or no coins the first count would stand still for two seconds, so it is left
    // out together with its badge and rest.
    if (amount * boost > 0) {
        sequence = sequence.append(count(amount, amount + amount * boost).onStart(this, [this] {
            QQuickItem* place = m_DayNumber == 5 ? m_EffectPositionDay5 : m_EffectPosition;
            // The badge takes the size of its place in the strip, which grows and shrinks with the popup.
            if (m_EffectLoyaltyExtraCoins && place)
                TransformUtils::InstantiateScaled(m_EffectLoyaltyExtraCoins, place);
        }));
        sequence = sequence.appendInterval(k_Rest);
    }
    sequence.append(count(amount + amount * boost, 0).onStart(this, [] {
        EffectManager::getInstance()->Add("effect_popup_daily_coins", eEffectLayer::PopupEffect);
    }));
    // Raised whether or not there was a boost, because the controller waits for this event to
    // close the popup.
    sequence.onComplete(this, [] { Events::instance().Raise(CoinsOnDailyAnimationFinished()); });
}

void DailyPopupView::FillDaysButtons(int currentDay, const List<double>& amounts)
{
    m_SoundSource = require<VOSource>();
    m_DaysList.clear();
    // Days count from 1 and the list from 0, so day 3 reads index 2. A day beyond the list shows
    // 0.
    const auto amountOf = [&amounts](int day) { return amounts.hasIndex(day - 1) ? amounts[day - 1] : 0.0; };
    for (DailyPopupDayViewPresenter* tile : Scene::findAllInChildren<DailyPopupDayViewPresenter>(item())) {
        const int day = tile->m_DayNumber;
        tile->Initialize();
        tile->SetAmount(amountOf(day));
        // Days before today are dimmed, and the one just before today also loses its arrow: on day
        // 3 that is day 2.
        if (day < currentDay) {
            tile->AlphaTint();
            if (currentDay == day + 1)
                tile->DestroyArrow();
            m_DaysList.push_back(tile);
        } else if (day == currentDay) {
            auto* today = TransformUtils::Instantiate<DailyPopupTodayViewPresenter>(m_TodayTemplate, m_Grid);
            // The larger tile is moved 25 inwards at either end of the strip, right on day 1 and
            // left on day 5. On every day it is also moved 25 down, as y grows downwards in Qt
            // Quick.
            const float shift = day == 1 ? k_TodayShift : day == 5 ? -k_TodayShift : 0;
            today->item()->setPosition(tile->item()->position() + QPointF(shift, k_TodayShift));
            // Set before Initialize, which decides from it whether the arrow to the next day is
            // shown.
            today->m_DayNumber = currentDay;
            // The tile names its day and draws its pile from it.
            today->item()->setProperty("day", currentDay);
            today->Initialize();
            today->SetAmount(amountOf(tile->m_DayNumber));
            m_TodayView = today;
            // Today's tile takes the template tile's place in the list, so the opening fades in
            // the new one while the old one is hidden.
            m_DaysList.push_back(today);
            tile->setActive(false);
        } else {
            m_DaysList.push_back(tile);
        }
    }
    // openTiles picks start times by position, so the list must follow the days whatever order the
    // search found the tiles in.
    std::ranges::stable_sort(m_DaysList, {}, [](const auto& tile) { return int(tile->m_DayNumber); });
}

void DailyPopupView::Show(bool activate, bool animate)
{
    // Without animation the children jump to their final opacity and openTiles is not run, so
    // neither the tile sounds nor the music change happen.
    if (!activate || !animate) {
        for (QQuickItem* child : Scene::children(item()))
            child->setOpacity(activate ? 1 : 0);
        return;
    }
    // The tiles begin about 3 s after the call: one second of waiting, one for the title and one
    // for the dark background to clear.
    Tween::sequence(this)
        .appendInterval(1)
        .append(Tween::fade(m_DailyBonusTitleToAnimate, 1, 1)
                    .onStart(this, [this] { m_SoundSource->PlayDelayVO(m_LightsOn, true, k_LightsDelay, false); }))
        .append(Tween::fade(m_DarkBackgroundToAnimate, 0, 1).ease(Ease::InBounce))
        .onComplete(this, [this] { openTiles(); });
}

void DailyPopupView::openTiles()
{
    m_TileSequence = Tween::sequence(this);
    for (int index = 0; index < m_DaysList.count() && index < int(std::size(k_TileStarts)); ++index) {
        QQuickItem* tile = m_DaysList[index]->item();
        m_TileSequence.insert(k_TileStarts[index], Tween::fade(tile, 1, k_TileFade).ease(Ease::InSine));
        m_TileSequence.insertCallback(k_TileStarts[index], [this, index] {
            VOSource::PlayAndDisposeGlobal(m_TileOpen);
            // The strip's own music comes in once, with the second tile.
            if (index == 1) {
                SoundManager::Instance->StopMusic();
                SoundManager::Instance->PlayMusic(m_MusicLoop);
            }
        });
    }
    // The tiles are enabled for input after the last fade, at 0.76 + 0.2 = 0.96 s with five tiles.
    m_TileSequence.onComplete(this, [this] {
        for (const auto& tile : m_DaysList)
            tile->item()->setEnabled(true);
    });
}

void DailyPopupView::ShowLoyaltyExtraCoins()
{
    loyaltyBoost = SocialEngine::backend().LoyaltyVO()->DailyBonus();
    if (m_TodayView)
        m_TodayView->AnimateExtraCoins(loyaltyBoost);
    else
        Events::instance().Raise(CoinsOnDailyAnimationFinished());
}

void DailyPopupController::onStart()
{
    Events::instance().AddListener<UICollectDailyCalled>(this, &DailyPopupController::onCollectCalled);
    Events::instance().AddListener<CoinsOnDailyAnimationFinished>(this, [this] { ClosePopup(); });
    // A refusal that says the day was paid closes the strip; any other failure lets the player try again.
    Events::instance().AddListener<SocialDailyFailedEvent>(this, [this](const GameEvent& event) {
        if (event.param["collected"].toBool())
            ClosePopup();
        else if (m_DailyView->m_TodayView)
            m_DailyView->m_TodayView->Free();
    });
    m_DailyModel = std::make_unique<DailyPopupModel>();
    // The view is looked up on the next line, yet this is in order: the callback runs when an
    // answer arrives, after a collect.
    m_DailyModel->DailyCollected.add(this, [this] { m_DailyView->ShowLoyaltyExtraCoins(); });
    m_DailyView = findInChildren<DailyPopupView>();
    m_DailyView->FillDaysButtons(m_DailyModel->CurrentDay, m_DailyModel->DailyBonusesAmount);
    m_DailyView->Show(true, true);
}

void DailyPopupController::onCollectCalled()
{
    m_DailyModel->CallCollect();
}

void DailyPopupController::onDestroy()
{
    // Lobby music is put back however the popup ends, even if it closes before the second tile has
    // changed the music.
    SoundManager::Instance->StopMusic();
    SoundManager::Instance->PlayMusic(m_LobbyMusic);
    Events::instance().RemoveListeners(this);
}

#include "moc_DailyPopupController.cpp"
