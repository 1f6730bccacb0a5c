/*
 * Shows what a broken-off round paid and asks the backend to credit it. InitPendingRoundPopup has
 * to run before the button is tapped, because CallCollect sends the bonus id stored there.
 */
#include "lobby/popups/PendingRoundPopup.h"

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/root/ViewVO.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "lobby/popups/GameIcons.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(PendingRoundPopup)

void PendingRoundPopup::onCreate()
{
    if (!m_Collect)
        m_Collect = findInChildren<Button>();
    m_Collect->onClick.add(this, [this] {
        CallCollect();
        EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
        ClosePopup();
    });
}

void PendingRoundPopup::InitPendingRoundPopup(int gameID, double coins, const QString& bonusID)
{
    // The server's id of a round's game has one digit more than that of its view.
    const ViewVO* view =
        SocialEngine::instance->views.firstWhere([&](const ViewVO* each) { return each->GameID == gameID / 10; });
    // Integer division drops the last digit, so gameID 1234 looks for the view with GameID 123.
    // Where no view matches, the icon of "Classic" is looked up instead.
    m_GameIcon->setSprite(GameIcons::ofView(view ? view->Name() : "Classic"));
    m_CoinNumber->setText(Utils::FormatBalance(coins));
    m_BonusID = bonusID;
}

void PendingRoundPopup::CallCollect()
{
    SocialEngine::backend().CallCollectPendingBonus(m_BonusID);
}

#include "moc_PendingRoundPopup.cpp"
