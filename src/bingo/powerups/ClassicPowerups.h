// The power-ups of the classic room. They reach it through `Multiplayer::Instance`.
#pragma once

#include "bingo/powerups/PowerupVO.h"

class LuckyBall;
class MultiplayerSpinBall;

/// Marks some cells for free.
class MarkPowerupVO : public PowerupVO {
public:
    struct MarkNumberData {
        QString uuid;
        List<int> indexes;
    };

    void Init(const smartfox::Object& reply) override;
    void OnActive() override;

protected:
    List<MarkNumberData> m_Marks;
};

/// Puts coins on some cells, which pay when they are daubed.
class CoinNumberPowerup : public MarkPowerupVO {
public:
    void OnActive() override;
    void OnTrigger(const MultiplayerResponseTriggerPowerUp& event) override;

protected:
    void watchDaubs();
    void placeCoins(Vec2 start, bool drop);
    virtual void onPaid() {}

private:
    bool holdsCoin(const QString& uuid, int cell) const;
};

/// The same with boxes, which drop onto the cards when the round begins.
class CoinBoxPowerup : public CoinNumberPowerup {
public:
    int TriggerCount = 0;

    void OnActive() override;

private:
    void onPlaying();
    void onPaid() override { ++TriggerCount; }
};

/// Sets a lucky ball aside, which pays when its number is called.
class CoinBallPowerUp : public PowerupVO {
public:
    void Init(const smartfox::Object& reply) override;
    void OnActive() override;
    void OnTrigger(const MultiplayerResponseTriggerPowerUp& event) override;
    void CleanUp() override;

protected:
    virtual void reward(const smartfox::Object& reply);

    Ref<LuckyBall> m_LuckyBall;

private:
    void onSpin(const MultiplayerSpinBall& call);

    int m_Ball = 0;
    /// How many of the called balls have been looked at.
    int m_CountBall = 0;
};

/// A lucky ball that marks cells instead of paying.
class MarkBallPowerUp : public CoinBallPowerUp {
    void reward(const smartfox::Object& reply) override;
};

/// Daubs for the player until the round is over.
class AutoPowerUp : public PowerupVO {
public:
    void Init(const smartfox::Object& reply) override;
    void OnActive() override;
    void CleanUp() override;

private:
    bool m_IsAuto = false;
};
