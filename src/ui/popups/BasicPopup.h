#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

/// The behaviour at the root of every popup template: the open animation, the open and close events, and the close
/// request. A queued popup is created and filled in by its opener at once, but starts only when its turn comes.
class BasicPopup : public Behaviour {
    Q_OBJECT

public:
    /// Off: no animation and no events from this class, and the popup's `ClosePopup` must call `_close` itself.
    WIRED(bool, defaultAnim) = true;
    /// Read whenever the popup comes to the front.
    WIRED(bool, m_AllowBackgroundClose) = true;
    WIRED(bool, m_CanCloseByBackButton) = true;
    WIRED(AudioClip, m_OpenSound);
    WIRED(AudioClip, m_CloseSound);

    BasicPopup();

    /// The popup's turn has come.
    virtual void load();
    /// The open animation is over. A popup that is closed sooner never gets here.
    virtual void OnShow() {}
    /// The close request, from a button, a tap beside the popup, the back key or the manager.
    Q_INVOKABLE virtual void ClosePopup();
    /// A close from outside the popup: a tap beside it, the back key or the manager. The close request, unless the
    /// popup tells the two apart.
    virtual void Dismiss() { ClosePopup(); }

    /// Raises the open event.
    void _load();
    /// Raises the close event, on which the manager removes this popup. Only the first call does anything.
    void _close();
    /// It has left the queue, and is destroyed at the end of the frame.
    bool hasClosed() const { return m_closed; }

private:
    friend class PopupManager;

    Tween m_opening;
    bool m_wasSeen = false;
    bool m_closed = false;
    /// Its turn has come: `load` has been called.
    bool m_loaded = false;
};
