#pragma once

#include "engine/base/Value.h"

/// The age gate: whether the backend asks for the player's age, and what was entered.
class AgeVO {
public:
    explicit AgeVO(const Dict& loginReply);

    bool IsAllowed() const { return LimitAge > 0 && InputAge >= LimitAge; }
    /// Takes the reply to an age confirmation.
    void UpdateValue(const Dict& reply);

    bool IsCheckAge = false;
    int LimitAge = 0;
    /// The player has never entered an age.
    bool IsNew = false;
    int InputAge = 0;
    /// The server time from which another age may be entered.
    double NextConfirmTime = 0;
};
