#pragma once

#include "engine/scene/Behaviour.h"

/// Takes a temporary raise of the loyalty level back when its time is over.
class GameLoyaltyController : public Behaviour {
    Q_OBJECT

protected:
    void onStart() override { readBuff(); }
    /// Reads the end of the raise: at the start, and once it has passed.
    virtual void readBuff();

    double m_LoyaltyBuffEndTime = 0;

private:
    void onFrame() override;
};
