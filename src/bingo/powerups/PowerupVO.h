#pragma once

#include "bingo/powerups/PowerUpData.h"

class MultiplayerResponseTriggerPowerUp;
namespace smartfox {
class Object;
}

/// A power-up that the server has accepted. The server decides what it does; the record shows that, and carries the
/// player's choices back.
class PowerupVO : public Tracked, public std::enable_shared_from_this<PowerupVO> {
public:
    /// Null for a classic type, unless a classic room that knows it is open.
    static std::shared_ptr<PowerupVO> FactoryCreate(PowerupType type);
    virtual ~PowerupVO() = default;

    /// Reads its own keys of the "usePowerUp" reply.
    virtual void Init(const smartfox::Object& reply);
    /// Starts acting in the classic room.
    virtual void OnActive() {}
    virtual void OnTrigger(const MultiplayerResponseTriggerPowerUp&) {}
    /// Removes its listeners and effects.
    virtual void CleanUp();

    PowerupType Type = PowerupType::None;
    /// The coins that it has earned in this round.
    int TotalPrize = 0;
    Ref<PowerUpData> m_Data;
};
