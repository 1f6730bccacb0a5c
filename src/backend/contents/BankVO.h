// The packages of the coin shop and the chip shop.
#pragma once

#include "backend/contents/ExternalContentVO.h"

/// Its products are sorted by their coins, most first.
class BankVO : public ExternalContentVO {
public:
    bool Init(const Dict& entry) override;

    /// The player's marketing segment.
    QString Segment;
};

class ChipBankVO : public BankVO {};

class BankGraphicsVO : public ExternalContentVO {
public:
    bool Init(const Dict& entry) override;

    float LevelMultiplier = 0;
    float ShowTimer = 0;
    QString UserLanguage;
};
