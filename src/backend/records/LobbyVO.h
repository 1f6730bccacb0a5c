#pragma once

#include "engine/base/List.h"

#include <QString>

/// What must be on the device before the lobby opens.
class LobbyVO {
public:
    /// The names of the assets that are downloaded at sign-in.
    List<QString> GetDownloadNames() const;
};
