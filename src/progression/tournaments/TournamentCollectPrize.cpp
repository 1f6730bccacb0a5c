/*
 * Shows a won prize, asks the backend to credit it and closes when an answer arrives. Init fills
 * the labels and keeps the round ID and prize that Collect uses, so it has to run before the
 * button is pressed. Collect only sends the request; the answer comes as an event to OnCollected,
 * which listens from OnShow until ClosePopup.
 */
#include "progression/tournaments/TournamentCollectPrize.h"

#include "account/login/FacebookImpl.h"
#include "backend/SocialImpl.h"
#include "core/events/EconomyEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(TournamentCollectPrize)

void TournamentCollectPrize::onCreate()
{
    m_BtnCollect->onClick.add(this, &TournamentCollectPrize::Collect);
    m_BtnClose->onClick.add(this, [this] { ClosePopup(); });
    // The cast gives null for any other backend; the switch and its row are then hidden, and
    // Collect skips sharing.
    m_CanShare = dynamic_cast<FacebookImpl*>(&SocialEngine::backend()) != nullptr;
    m_ShareSwitch->setVisible(m_CanShare);
    m_ShareSwitch->parentItem()->setVisible(m_CanShare);
}

void TournamentCollectPrize::Init(int rank, qint64 prize, const QString& pendingRoundID, const QString& tournamentName)
{
    m_AllowBackgroundClose = false;
    m_Rank->parentItem()->setVisible(rank > 0);
    if (rank > 0)
        m_Rank->setText("#" + QString::number(rank));
    m_Prize->setText(QString::number(prize));
    // The name comes from the server: it is shown as it stands, never read as markup.
    const QString name = QString(tournamentName).remove('<').remove('>');
    m_Describe->setText(Localization::Localize("message_box_win1") + " <color=fuchsia>" + name + "</color>!");
    m_PrizeValue = prize;
    m_PendingRoundID = pendingRoundID;
}

void TournamentCollectPrize::Collect()
{
    SocialEngine::backend().CallCollectPendingBonus(m_PendingRoundID);
    // Hidden at once, so a second press cannot send the same round while the answer is pending.
    m_BtnCollect->setVisible(false);
    if (m_CanShare && m_ShareSwitch->isOn())
        SocialEngine::backend().WinTournament(float(m_PrizeValue));
}

void TournamentCollectPrize::OnShow()
{
    // Any collect answer closes it, also one that answers another collect.
    Events::instance().AddListener(this, &TournamentCollectPrize::OnCollected);
}

void TournamentCollectPrize::OnCollected(const SocialBonusLinkCollectedEvent& event)
{
    ClosePopup();
    // An error answer closes the popup too, but without the coin effect.
    if (!event.param.contains("error"))
        EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
}

void TournamentCollectPrize::ClosePopup()
{
    BasicPopup::ClosePopup();
    Events::instance().RemoveListener(this, &TournamentCollectPrize::OnCollected);
}

#include "moc_TournamentCollectPrize.cpp"
