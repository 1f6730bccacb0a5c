/*
 * Fills the entries of the ladder list from their records and carries a bonus through its
 * collection. A click only raises a request with the bonus's id. The entry changes when the
 * server's event with that id arrives, and then it tells where it stands so that an effect can
 * play there.
 */
#include "progression/ladder/LadderItem.h"

#include "core/events/ProgressionEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "progression/ladder/LadderAssetConfig.h"

REGISTER_QML_TYPE(LadderItem)
REGISTER_QML_TYPE(LadderBonusItem)

void LadderItem::Init(const LadderConfig& league, LadderArt& art)
{
    m_Title->setText(Localization::Localize(league.m_Name));
    m_Msg->setText(Localization::Localize(league.m_League));
    for (Label* text : m_TrophyTexts)
        text->setText(QString::number(league.m_Trophy));
    art.show(m_Icon, league.m_Icon, LadderAssetConfig::k_LadderIcon);
}

namespace {

constexpr qreal k_UnreachedOpacity = 0.5;

} // namespace

void LadderBonusItem::Init(std::shared_ptr<LadderBonusConfig> bonus, LadderArt& art)
{
    m_Config = std::move(bonus);
    m_TrophyText->setText(QString::number(m_Config->m_Trophy));
    // The first reward is read without a check, so the caller must pass a bonus that has one;
    // PopupRank::buildList skips those without.
    m_RewardCount->setText(Utils::FormatBalance(m_Config->m_RewardItems.front()->Value));
    art.show(m_PathIcon, m_Config->m_RoadArt, LadderAssetConfig::k_LadderBonusBg);
    art.show(m_RewardIcon, m_Config->m_CoinsArt, LadderAssetConfig::k_Bonus);
    // A bonus not yet reached stands faded in its own colours; greyed, it looked like a placeholder.
    m_PathIcon->setOpacity(m_Config->m_IsReach || m_Config->m_IsCollected ? 1 : k_UnreachedOpacity);
    if (m_Config->m_IsCollected)
        return showCollected();
    Scene::setActive(m_CollectBtn, m_Config->m_IsReach);
}

void LadderBonusItem::onStart()
{
    Events::instance().AddListener(this, &LadderBonusItem::onCollected);
    m_CollectBtn->onClick.add(this, [this] { Events::instance().Raise(OnClickRankBonusCollect(m_Config->m_Id)); });
}

void LadderBonusItem::onCollected(const OnServerRankBonusCollect& event)
{
    // Every entry hears the reply for any bonus, so the id picks the right one. No config means
    // that Init has not run yet.
    if (!m_Config || event.m_LadderBonusId != m_Config->m_Id)
        return;
    showCollected();
    Events::instance().Raise(UIOnCollectBonusShowEffect(transform().position()));
}

void LadderBonusItem::showCollected()
{
    Transform(m_Reward).setScale(0.6f);
    Scene::setActive(m_CollectBtn, false);
    m_isCollected = true;
    emit changed();
}

#include "moc_LadderItem.cpp"
