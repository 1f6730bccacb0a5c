#pragma once

#include "ui/popups/BasicPopup.h"

class Label;
class LadderArt;
class ObjectPool;
class ScrollView;
class UIOnCollectBonusShowEffect;

/// The whole ladder as a list that climbs from the bottom, with a slider up to the player's trophies.
class PopupRank : public BasicPopup {
    Q_OBJECT

public:
    WIRED(LadderArt*, m_Art);
    /// It makes the entries from these two templates.
    WIRED(ObjectPool*, m_Pool);
    WIRED(Template, m_LadderItem);
    WIRED(Template, m_LadderBonusItem);
    WIRED(ScrollView*, m_Scroll);
    WIRED(QQuickItem*, m_List);
    WIRED(float, m_Spacing) = 0;
    /// It stands on the foot of the list, and carries the trophy marker on its top.
    WIRED(QQuickItem*, m_SliderHead);
    WIRED(Label*, m_TrophyCountText);
    WIRED(QQuickItem*, m_CollectEffect);
    WIRED(AudioClip, m_CollectSound);

    /// The opener may set one of these: the count from which the slider climbs, or the one to scroll to.
    std::optional<int> m_StartTrophy;
    std::optional<int> m_MoveToTrophy;

    /// How far from the foot of the list that many trophies lie.
    float sliderLength(int trophies) const;

signals:
    /// The slider has climbed to the player's new count.
    void climbed();

private:
    void onStart() override;
    Task buildList();
    /// Lays the entries made so far out, and keeps the view on the same place of the ladder.
    void showPlace();
    template <class Entry> Entry* addEntry(const Template& kind, const char* complaint);
    void showOpening(int trophies);
    void scrollTo(float length);
    void showCollectEffect(const UIOnCollectBonusShowEffect& event);

    Timer m_effectEnd;
    /// The place of the ladder that the view shows in the middle.
    float m_ScrollLength = 0;
};
