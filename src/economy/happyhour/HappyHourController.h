#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

#include <QDateTime>

class Group;
class GBBetChangeEvent;
class ServerLoginEvent;
class ServerRoundOverResponseEvent;
class VOSource;

/// The happy-hour gauge of a game screen: it fills as the bet nears the happy hour's minimum, lights up when it is
/// reached, and shows the bonus that a round pays. It removes itself as soon as it knows that the machine being played
/// has no happy hour now.
class HappyHourController : public Behaviour {
    Q_OBJECT

public:
    static constexpr float k_FullWidth = 363;
    static constexpr float k_Height = 93;
    static inline const QString k_HappyHourBonusSpawnPosition = "HappyHourBonusSpawnPosition";
    static inline const QString k_CoinBalance = "CoinBalance";
    static inline const QString k_CoinSpriteKey = R"(<sprite="invite_coins" index=0>)";

    WIRED(Group*, parentArrow);
    WIRED(QQuickItem*, mask);
    WIRED(QQuickItem*, lightBG);
    WIRED(QQuickItem*, leftWing);
    WIRED(QQuickItem*, rightWing);
    /// A group with a label in it.
    WIRED(Template, bonusTemplate);
    WIRED(AudioClip, betClip);
    WIRED(AudioClip, bonusClip);

    void onServerLogin(const ServerLoginEvent& event);
    void onRoundOver(const ServerRoundOverResponseEvent& event);
    void onBetChange(const GBBetChangeEvent& event);

    bool IsActive() const { return isActive; }
    bool IsCurrentMachine() const { return isCurrentMachine; }
    qint64 Bonus() const { return bonus; }
    /// The share of the gauge that the last bet filled.
    float Fill() const { return m_Fill; }

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void showBonus();
    void lightUp();

    Ref<VOSource> vo;
    Tween sq;
    QDateTime startTime;
    QDateTime endTime;
    qint64 minBet = 0;
    List<int> machineIDs;
    qint64 bonus = 0;
    bool isActive = false;
    bool isCurrentMachine = false;
    float m_Fill = 0;
};
