/*
 * Builds the ladder list entry by entry, sets the slider's height and keeps the view on one place
 * of the ladder. Places are lengths from the foot of the list, which sliderLength works out from a
 * trophy count and the heights of the two templates, so they are known before the entries exist.
 * The popup also passes collect requests to the backend, and plays the effect when an entry
 * reports its bonus as collected.
 */
#include "progression/ladder/PopupRank.h"

#include "backend/SocialImpl.h"
#include "core/audio/SoundManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/ObjectPool.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "progression/ladder/LadderAssetConfig.h"
#include "progression/ladder/LadderItem.h"
#include "progression/ladder/RankManager.h"
#include "ui/popups/InTurns.h"

REGISTER_QML_TYPE(PopupRank)

void PopupRank::onStart()
{
    Events::instance().AddListener<OnClickRankBonusCollect>(this, [](const OnClickRankBonusCollect& event) {
        SocialEngine::backend().CallCollectRankBonus(event.m_LadderBonusId);
    });
    Events::instance().AddListener(this, &PopupRank::showCollectEffect);

    const int trophies = RankManager::Instance()->GetRankTrophyCount();
    m_TrophyCountText->setText(QString::number(trophies));
    // This sets m_ScrollLength, which buildList uses after each entry, so it comes first.
    showOpening(trophies);
    startTask(buildList());
}

template <class Entry> Entry* PopupRank::addEntry(const Template& kind, const char* complaint)
{
    QQuickItem* object = m_Pool->GetObjectForType(kind.name());
    Scene::setParent(object, m_List, Scene::Keep::LocalPlace);
    object->setX(0);
    // A column runs downwards, and the ladder climbs.
    Scene::setAsFirstSibling(object);
    Entry* entry = Scene::find<Entry>(object);
    if (!entry)
        QA::Log(complaint);
    return entry;
}

// Making every entry at once would hold up the popup's first frame by several, so they are made in turns while it
// opens, from the foot of the list, and the view keeps to the same place of the ladder.
Task PopupRank::buildList()
{
    const RankManager& ladder = *RankManager::Instance();
    for (const auto& bonus : ladder.GetLadderBonusConfigs()) {
        // A league gets its entry at the bonus with the same trophy count, and ahead of that
        // bonus, so it stands below it. A stage without rewards can still bring in its league, but
        // gets no entry of its own.
        const auto league =
            ladder.GetLadderConfigs().firstWhere([&](const auto& each) { return each->m_Trophy == bonus->m_Trophy; });
        if (league) {
            co_await InTurns::next();
            if (auto* entry = addEntry<LadderItem>(m_LadderItem, "ladderItem == null"))
                entry->Init(*league, *m_Art);
            showPlace();
        }
        if (bonus->m_RewardItems.empty())
            continue;
        co_await InTurns::next();
        if (auto* entry = addEntry<LadderBonusItem>(m_LadderBonusItem, "ladderBonusItem == null"))
            entry->Init(bonus, *m_Art);
        showPlace();
    }
}

void PopupRank::showPlace()
{
    // The new entry changes the list's height, from which scrollTo measures, so the layout comes
    // first.
    Scene::layOut(m_List);
    scrollTo(m_ScrollLength);
}

float PopupRank::sliderLength(int trophies) const
{
    const RankManager& ladder = *RankManager::Instance();
    const auto leagueHeight = static_cast<float>(m_LadderItem.prototype()->height());
    const auto bonusHeight = static_cast<float>(m_LadderBonusItem.prototype()->height());

    List<int> leagues;
    for (const auto& league : ladder.GetLadderConfigs()) {
        if (league->m_Trophy <= trophies)
            leagues.push_back(league->m_Trophy);
    }
    List<int> bonuses;
    for (const auto& bonus : ladder.GetLadderBonusConfigs()) {
        // Stage 0 lies at the start of its league, whose entry already counts for it.
        if (bonus->m_Trophy <= trophies && bonus->m_LadderStageIndex > 0)
            bonuses.push_back(bonus->m_Trophy);
    }

    // From the foot of the list to the middle of the last entry reached...
    float length = leagueHeight / 2 + std::max(leagues.count() - 1, 0) * (leagueHeight + m_Spacing) +
                   bonuses.count() * (bonusHeight + m_Spacing);
    // The sum fits a league as the last entry; the middle of a bonus is off by half the difference
    // in height. With heights 200 and 100 and spacing 10, one league and one bonus give 100 + 110
    // = 210, and 50 more reaches the bonus's middle at 260.
    if (!bonuses.empty() && (leagues.empty() || bonuses.back() >= leagues.back()))
        length += (leagueHeight - bonusHeight) / 2;

    // ...and on towards the middle of the next.
    const auto current = ladder.GetCurrentLadderBonusConfig(trophies);
    const auto next = ladder.GetNextLadderBonusConfig(trophies);
    // A count right on a bonus finds that bonus as the next and stops here, which also keeps the
    // divisor below above 0.
    if (!current || !next || next->m_Trophy <= trophies)
        return length;
    const bool isBetweenBonuses = current->m_LadderStageIndex > 0 && next->m_LadderStageIndex > 0;
    const float step = isBetweenBonuses ? bonusHeight : (leagueHeight + bonusHeight) / 2;
    // In the same example, 75 trophies between a bonus at 50 and a league at 100 make the part
    // 0.5, and half of 150 + 10 leads on to 340.
    const float part = static_cast<float>(trophies - current->m_Trophy) / (next->m_Trophy - current->m_Trophy);
    return length + part * (step + m_Spacing);
}

void PopupRank::showOpening(int trophies)
{
    m_SliderHead->setHeight(sliderLength(m_StartTrophy.value_or(trophies)));
    // m_StartTrophy wins when both are set. m_MoveToTrophy moves the view alone; the slider stays
    // at the player's count.
    m_ScrollLength = sliderLength(m_StartTrophy ? trophies : m_MoveToTrophy.value_or(trophies));
    if (!m_StartTrophy)
        return;
    Tween::value(this, m_SliderHead->height(), sliderLength(trophies), 1,
                 [this](double length) { m_SliderHead->setHeight(length); })
        .ease(Ease::Linear)
        .delay(0.5f)
        .onComplete(this, [this] { emit climbed(); });
}

void PopupRank::scrollTo(float length)
{
    // Content shorter than the view gives 0 here, so the clamp's upper bound never falls below its
    // lower one.
    const qreal travel = std::max(0.0, m_Scroll->content()->height() - m_Scroll->height());
    const qreal place = m_List->y() + m_List->height() - length;
    m_Scroll->setOffset({0, std::clamp(place - m_Scroll->height() / 2, 0.0, travel)});
}

void PopupRank::showCollectEffect(const UIOnCollectBonusShowEffect& event)
{
    SoundManager::Instance->PlaySound(m_CollectSound);
    Scene::setActive(m_CollectEffect, false);
    Transform(m_CollectEffect).setPosition(event.m_Pos);
    Scene::setActive(m_CollectEffect, true);
    // A timer left from an earlier bonus would hide this effect too soon.
    m_effectEnd.cancel();
    m_effectEnd = callLater(1, [this] { Scene::setActive(m_CollectEffect, false); });
}

#include "moc_PopupRank.cpp"
