// The eight power-ups of the Blackout room.
#pragma once

#include "bingo/powerups/PowerupVO.h"

class Blackout;
class GameEvent;
class UIClickGrid;

/// A power-up that acts on the Blackout room that activates it. Those of partners are never activated.
class BlackoutPowerup : public PowerupVO {
public:
    void Init(const smartfox::Object& reply) final;
    using PowerupVO::OnActive;
    void OnActive(Blackout& game);
    /// Ends it and tells the room, once. The record may be gone when this returns.
    void CleanUp() final;

    /// Ties it to its button and to its trigger replies.
    QString ID;

protected:
    virtual void read(const smartfox::Object&) {}
    virtual void act() = 0;
    virtual void undo(Blackout&) {}

    /// Sends "triggerPowerUp" with these keys between the type and the id.
    void trigger(const smartfox::Object& choice) const;
    void playTriggerSound() const;

    Ref<Blackout> m_Game;
};

/// A power-up that follows the player's taps on the cards.
class TapPowerup : public BlackoutPowerup {
protected:
    virtual void onTap(const UIClickGrid& tap);
    /// The position of the card last tapped, or -1.
    int tappedCard() const;

    QString m_UUID;
    int m_Index = 0;
};

/// A power-up that lasts for a number of the player's daubs.
class CountedPowerup : public TapPowerup {
protected:
    void countDaubs();
    virtual void onDaub(int /*points*/) {}

    int m_Count = 0;

private:
    void onDaubReply(const GameEvent& reply);
};

/// The player picks any cell to be marked.
class ManualMarkPowerup : public TapPowerup {
public:
    void OnTrigger(const MultiplayerResponseTriggerPowerUp& event) override;

    /// It is waiting for its cell, and taps are no daubs.
    bool IsActive = false;

private:
    void act() override;
    void onTap(const UIClickGrid& tap) override;
    void undo(Blackout& game) override;
};

/// The player picks a ball of the strip, within a time.
class GoldBallPowerup : public BlackoutPowerup {
public:
    void OnTrigger(const MultiplayerResponseTriggerPowerUp& event) override;

    int ContinueTime = 0;

private:
    void read(const smartfox::Object& reply) override;
    void act() override;

    List<int> m_Numbers;
    int m_Number = 0;
};

class DoubleScorePowerup : public BlackoutPowerup {
    void read(const smartfox::Object& reply) override;
    void act() override;

    int m_ContinueTime = 0;
};

/// The clock and the ball strip stand still.
class FreezeTimePowerup : public BlackoutPowerup {
public:
    int FreezeTime = 0;

private:
    void read(const smartfox::Object& reply) override;
    void act() override;
    void undo(Blackout& game) override;
};

class AddTimePowerup : public BlackoutPowerup {
    void read(const smartfox::Object& reply) override;
    void act() override;

    int m_Time = 0;
};

/// Marks the cells that the server has picked.
class RandomMark : public BlackoutPowerup {
    struct RandomData {
        QString m_UUID;
        List<int> m_IndexGroup;
    };

    void read(const smartfox::Object& reply) override;
    void act() override;

    List<RandomData> m_RandomDatas;
};

/// The next drawn ball is pointed out on the cards.
class FiatTips : public CountedPowerup {
    void read(const smartfox::Object& reply) override;
    void act() override;
    void undo(Blackout& game) override;
};

/// The next daubs score double.
class NextNumberDouble : public CountedPowerup {
    void read(const smartfox::Object& reply) override;
    void act() override;
    void onDaub(int points) override;
    void undo(Blackout& game) override;
};
