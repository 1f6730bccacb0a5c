/*
 * Takes a bonus through a scratch-off popup, from a covered reward to a claim sent to the backend.
 * ShowLinkBonus stores the bonus and its first reward, which onStart reads to choose and label the
 * picture, so it has to run first. The end of the erasing reveals Collect; its click sends the
 * claim, and the answer event closes the card.
 */
#include "clubs/friends/ScratchCard.h"

#include "backend/SocialImpl.h"
#include "backend/contents/BonusVO.h"
#include "core/diagnostics/QA.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/rewards/RewardItem.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/EraseMask.h"

REGISTER_QML_TYPE(ScratchCard)

namespace {

// Used for the log line only. A number past the end of the table gives an empty text, since
// QStringList::value checks the range.
QString nameOf(RewardItem::RewardType type)
{
    static const QStringList names{"coins",   "chips",   "wheel",     "puzzle",          "free_spin",    "free_card",
                                   "product", "loyalty", "double_xp", "wheel_purchased", "ladder_trophy"};
    return names.value(int(type));
}

} // namespace

void ScratchCard::ShowLinkBonus(const std::shared_ptr<BonusVO>& bonus)
{
    if (!bonus || bonus->RewardItems.empty()) {
        QA::Log("empty link bonus!");
        // It may still wait behind another popup, and must not close that one.
        return PopupManager::GetInstance()->RemovePopup(this);
    }
    m_BonusVO = bonus;
    m_RewardItem = bonus->RewardItems.front();
    QA::Log("link bonus reward: " + nameOf(m_RewardItem->Type));
    // Connected only once both members are set, so collectBonus and onBonusCollected can use them
    // without a null check.
    m_CollectBtn->onClick.add(this, &ScratchCard::collectBonus);
}

void ScratchCard::onStart()
{
    m_CollectBtn->setVisible(false);
    m_Mask = findInChildren<EraseMask>(Scene::Search::WithInactive);
    if (m_Mask)
        m_Mask->m_EraserEndEvent = guarded(this, [this] { onScratchEnd(); });
    if (!m_RewardItem)
        return;

    const List<QQuickItem*> kinds = Scene::children(m_ItemsParent);
    // The type's number picks the child: type 4 needs at least five children. With fewer, no
    // picture is shown, but scratching and collecting still work, as the mask is already
    // connected.
    const int index = int(m_RewardItem->Type);
    if (!kinds.hasIndex(index))
        return;
    QQuickItem* kind = kinds[index];
    Scene::setActive(kind, true);
    Label* value = Scene::findInChildren<Label>(kind, Scene::Search::WithInactive);
    if (!value)
        return;
    const QString amount = Utils::FormatBalance(m_RewardItem->Value);
    const bool isMoney =
        m_RewardItem->Type == RewardItem::RewardType::coins || m_RewardItem->Type == RewardItem::RewardType::chips;
    // Coins and chips show the bare amount, other kinds a multiplier such as "X" before it.
    value->setText(isMoney ? amount : "X" + amount);
    value->setVisible(m_RewardItem->Type != RewardItem::RewardType::double_xp);
}

void ScratchCard::onScratchEnd()
{
    m_CollectBtn->setVisible(true);
    m_Animator->play("ShowScratchItem");
}

// One claim at a time: a second tap waits for the first answer, which closes the card.
void ScratchCard::collectBonus()
{
    if (std::exchange(m_isCollecting, true))
        return;
    // Listens before the call goes out, so that even an immediate answer is heard.
    Events::instance().AddListener(this, &ScratchCard::onBonusCollected);
    EffectManager::getInstance()->AddEffect(EffectNameConstants::m_EffectWait);
    SocialEngine::backend().CallCollectBonusLink(m_BonusVO->Bonus_id);
}

void ScratchCard::onBonusCollected(const SocialBonusLinkCollectedEvent& event)
{
    // Any other status only skips the effect; the card closes either way.
    if (event.param.get("status").text() == "ok") {
        if (m_RewardItem->Type == RewardItem::RewardType::coins)
            EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
        else if (m_RewardItem->Type == RewardItem::RewardType::chips)
            EffectManager::getInstance()->Add("effect_popup_chips", eEffectLayer::PopupEffect);
    }
    Events::instance().RemoveListener(this, &ScratchCard::onBonusCollected);
    ClosePopup();
}

#include "moc_ScratchCard.cpp"
