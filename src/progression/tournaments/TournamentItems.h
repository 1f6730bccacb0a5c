#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"
#include "progression/tournaments/TournamentData.h"

class Image;
class Label;
class Slider;
class SocialUserPictureQueue;
class UIUserImage;

namespace Tournament {

/// Asks the picture queue for a player's picture, once per player: a frame that already holds this player's picture
/// is left alone, and one that is given another player is reset at once.
void RequestPicture(const TournamentData::Player* player, SocialUserPictureQueue* queue, UIUserImage* image,
                    QString& shownUID);

/// One row of the board's ranked list. The player's own row is the one with a delta text.
class TournamentPlayer : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Image*, m_LoyaltyIcon);
    WIRED(Image*, m_RankIcon);
    /// Its parent is the rank-number holder.
    WIRED(Label*, m_rankNum);
    WIRED(Label*, m_Score);
    WIRED_OPTIONAL(Label*, m_Delta);
    WIRED(UIUserImage*, m_UserImage);
    /// The pictures of ranks 1, 2 and 3.
    WIRED(List<Sprite>, m_Top3Icons);

    QString UID;

    /// Fills the row at once.
    void FirstSetInfo(const TournamentData::Player& player);
    /// Flips the row over to the player; the content changes halfway. A row that shows this entry already stays.
    void SetInfo(const TournamentData::Player& player);
    /// Whether the row shows this entry as it stands: the same player at the same rank, points and loyalty level.
    bool Shows(const TournamentData::Player& player) const;
    void OnSetInfo();
    bool IsMe() const { return m_Delta != nullptr; }
    /// A rank that got better grows for a moment.
    void TextAnimation();
    const std::optional<TournamentData::Player>& PlayerInfo() const { return m_PlayerInfo; }

private:
    void onCreate() override;
    void reshow();

    SocialUserPictureQueue* m_Queue = nullptr;
    std::optional<TournamentData::Player> m_PlayerInfo;
    int m_LastRank = 0;
    Tween m_Flip;
    Tween m_Grow;
};

/// One of the top three.
class TournamentWinner : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Prize);
    WIRED(Label*, m_CoinsEarn);
    WIRED(UIUserImage*, m_UserImage);

    QString UID;

    void Refresh(const TournamentData::Player& player);

private:
    void onCreate() override;
    void onEnable() override;

    SocialUserPictureQueue* m_Queue = nullptr;
    std::optional<TournamentData::Player> m_player;
};

/// One prize zone: its ranks and its prize.
class TournamentPrizesItem : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_TextPlace);
    WIRED(Label*, m_TextPrize);

    void Refresh(const TournamentData::PrizeRank& zone);
};

/// How high the player's bet stands among the bet steps; at the top its lights run.
class UIBetProgressBar : public Behaviour {
    Q_OBJECT

public:
    WIRED(Slider*, m_BetProgressBar);
    WIRED(List<QQuickItem*>, m_LeftLightBalls);
    WIRED(List<QQuickItem*>, m_RightLightBalls);
    WIRED(QQuickItem*, m_ProgressBarLight);
    WIRED_AS(List<Vec2>, PathLeft, pathLeft);
    WIRED_AS(List<Vec2>, PathRight, pathRight);

    void UpdateBetProgressBar(int bet);
    /// The bet's place among the steps, from 0 (not a step) to 1 (the highest).
    static float Fraction(const List<double>& steps, int bet);

private:
    void setLights(bool complete);
    void moveTo(float fraction);

    Tween m_LeftBallsAnimation;
    Tween m_RightBallsAnimation;
    Tween m_ProgressBarTween;
    float m_CurrentValue = 0;
    bool isInit = false;
};

} // namespace Tournament
