// The events of the app itself: views, popups, downloads and the back key.
#pragma once

#include "core/events/Events.h"

GAME_EVENT(AssetBundleLoadProgressEvent);
GAME_EVENT(UILoadViewEvent);
GAME_EVENT(UIPopupCloseEvent);
GAME_EVENT(UIPopupOpenEvent);
BARE_EVENT(UILanguageUpdate);

class UIClickBackButtonEvent final : public GameEvent {
public:
    enum class BackAction { ClosePopup, BackToLobby, ExitGame };
    explicit UIClickBackButtonEvent(BackAction action) : Action(action) {}

    BackAction Action;
};
