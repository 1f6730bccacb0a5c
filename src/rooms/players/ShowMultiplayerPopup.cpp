/*
 * Both buttons close the popup, and the accepting one first runs the caller's action, which may be
 * empty.
 */
#include "rooms/players/ShowMultiplayerPopup.h"

#include "engine/widgets/Controls.h"

REGISTER_QML_TYPE(ShowMultiplayerPopup)

void ShowMultiplayerPopup::Init(Action onAccept)
{
    m_CloseButton->onClick.add(this, [this] { ClosePopup(); });
    m_OkButton->onClick.add(this, [this, onAccept = std::move(onAccept)] {
        if (onAccept)
            onAccept();
        ClosePopup();
    });
}

#include "moc_ShowMultiplayerPopup.cpp"
