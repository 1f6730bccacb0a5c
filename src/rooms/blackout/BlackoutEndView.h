#pragma once

#include "engine/Engine.h"

class Button;
class Label;
struct RankUser;

/// One row of the result.
class BlackoutRankUser : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_RankIcon);
    WIRED(Image*, m_HeadIcon);
    WIRED(Label*, m_UserName);
    WIRED(Label*, m_Points);
    /// Behind the player's own row.
    WIRED(QQuickItem*, m_LightBg);

    void Init(const RankUser& line, const Sprite& badge);
};

/// The ranked result of a round, with the player's awards and the ways on.
class BlackoutEndView : public Behaviour {
    Q_OBJECT

public:
    WIRED(Button*, m_BackLobbyBtn);
    WIRED(Button*, m_NextRoundBtn);
    /// From the top.
    WIRED(List<BlackoutRankUser*>, m_RankList);
    WIRED(Label*, m_RewardText);
    WIRED(Label*, m_TrophyText);
    /// The badge of each place.
    WIRED(List<Sprite>, m_RankSpriteList);

    /// A button whose callback is empty does nothing.
    void Init(const List<RankUser>& lines, Action backLobby, Action nextRound);

signals:
    /// For the template: the player's place, from 1.
    void placed(int place);

private:
    void onCreate() override;
    void showAwards(const RankUser& own);

    Action m_BackLobby;
    Action m_NextRound;
};
