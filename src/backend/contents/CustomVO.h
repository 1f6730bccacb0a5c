/*
 * Holds three flags that stay false until Init reads them from a server entry.
 */
#pragma once

#include "backend/contents/ExternalContentVO.h"

/// Switches that the server sets.
class CustomVO : public ExternalContentVO {
public:
    bool Init(const Dict& entry) override;

    bool IsMultiplayer = false;
    bool IsMultiplayerPopup = false;
    bool IsMultiplayerVideoBingo = false;
};
