#pragma once

#include "engine/base/List.h"

#include <memory>

class PopupVO;

/// What the lobby's banner strip has to show.
class LobbyPromotionModel {
public:
    /// The server's popups that are marked as featured, in its order.
    List<std::shared_ptr<PopupVO>> PopupItem() const;
};
