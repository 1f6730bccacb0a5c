// The entries of the ladder popup's list.
#pragma once

#include "engine/scene/Behaviour.h"
#include "progression/ladder/RankData.h"

class Button;
class Image;
class Label;
class LadderArt;
class OnServerRankBonusCollect;

/// Where a league begins.
class LadderItem : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Title);
    WIRED(Label*, m_Msg);
    WIRED(Image*, m_Icon);
    // Init writes the same trophy count into each of these.
    WIRED(List<Label*>, m_TrophyTexts);

    void Init(const LadderConfig& league, LadderArt& art);
};

/// A trophy bonus, which is collected here.
class LadderBonusItem : public Behaviour {
    Q_OBJECT
    /// For the template's looks.
    Q_PROPERTY(bool collected READ isCollected NOTIFY changed)

public:
    WIRED(Image*, m_PathIcon);
    WIRED(Label*, m_TrophyText);
    WIRED(QQuickItem*, m_Reward);
    WIRED(Image*, m_RewardIcon);
    WIRED(Label*, m_RewardCount);
    WIRED(Button*, m_CollectBtn);

    void Init(std::shared_ptr<LadderBonusConfig> bonus, LadderArt& art);

signals:
    // Raised by showCollected after the flag is set, so that a binding to `collected` reads the
    // new value.
    void changed();

private:
    void onStart() override;
    void onCollected(const OnServerRankBonusCollect& event);
    void showCollected();
    bool isCollected() const { return m_isCollected; }

    // Shared with RankManager, which marks this same record as collected; empty until Init.
    std::shared_ptr<LadderBonusConfig> m_Config;
    // Set by showCollected, both for a bonus already collected at Init and for one collected while
    // the list is open.
    bool m_isCollected = false;
};
