/*
 * Holds the short actions of five separate popups: paging, level figures, support and sign-out,
 * rating, and the tracking notice. They share no state with each other and work through their base
 * class, the popup manager and the backend.
 */
#include "ui/generic/SmallPopups.h"

#include "account/support/ZendeskPopup.h"
#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "platform/UrlOpener.h"
#include "ui/popups/PopupManager.h"

REGISTER_QML_TYPE(InfoPopup)
REGISTER_QML_TYPE(LevelupPopupWindow)
REGISTER_QML_TYPE(DuplicatePopup)
REGISTER_QML_TYPE(PopupRateUs)
REGISTER_QML_TYPE(AskATTPopup)

void InfoPopup::showPage(int page)
{
    index = page;
    // Earlier pages stay active underneath, so the chosen one has to be raised above them.
    Scene::setActive(contents[index], true);
    Scene::setAsLastSibling(contents[index]);
    if (Next)
        Next->setInteractable(index + 1 != contents.count());
    if (Prev)
        Prev->setInteractable(index != 0);
}

void LevelupPopupWindow::setLevel(int level, int reward)
{
    prizeLabel->setText(QString::number(reward) + '$');
    levelLabel->setText("Level " + QString::number(level));
    SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (!player)
        throw Error("Nobody is signed in");
    // The lowest and highest bets are taken by position, so this relies on the list running from
    // low to high.
    minBetLabel->setText(Value(player->BetStepValuesList().front()).text());
    maxBetLabel->setText(Value(player->BetStepValuesList().back()).text());
}

void DuplicatePopup::onSupport()
{
    PopupManager::GetInstance()->AddPopup("popup_zendesk", false, ZendeskPopup::k_FromSettings, true);
}

void DuplicatePopup::onClose()
{
    SocialEngine::backend().Logout({});
}

void PopupRateUs::RateUs()
{
    OpenAppStore();
    callLater(0.5, [this] { ClosePopup(); });
    // Stored once the store has been opened, whether or not a rating follows.
    Storage::SetVar("rated", true);
}

void PopupRateUs::OpenAppStore()
{
    Platform::get<UrlOpener>().open(Config::current().value("storeUrl").text());
}

void AskATTPopup::onStart()
{
    // Both buttons share one handler, so the popup does not tell them apart.
    for (const Ref<Button>& button : {m_CancelBtn, m_ContinueBtn})
        button->onClick.add(this, &BasicPopup::ClosePopup);
}

#include "moc_SmallPopups.cpp"
