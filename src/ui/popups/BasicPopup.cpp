/*
 * Takes a popup from its turn to its close event. With `defaultAnim`, `load` scales it in, and the
 * end of that tween raises the open event and calls `OnShow`; without it, `OnShow` is called at
 * once.
 */
#include "ui/popups/BasicPopup.h"

#include "core/audio/VOSource.h"
#include "core/events/CoreEvents.h"

REGISTER_QML_TYPE(BasicPopup)

BasicPopup::BasicPopup() : m_OpenSound("ui/popup_open"), m_CloseSound("ui/popup_close") {}

void BasicPopup::load()
{
    constexpr float startingSize = 0.6f;
    constexpr float openingTime = 0.5f;

    if (defaultAnim) {
        const Vec2 fullSize = transform().scale();
        transform().setScale(fullSize * startingSize);
        m_opening = Tween::scaleXY(item(), fullSize, openingTime).ease(Ease::OutBack);
        // The sound waits for the first frame, or closing a whole queue would sound every popup in it.
        m_opening.onStart(this, [this] {
            m_wasSeen = true;
            VOSource::PlayAndDisposeGlobal(m_OpenSound);
        });
        m_opening.onComplete(this, [this] {
            _load();
            OnShow();
        });
    } else {
        OnShow();
    }
    Log::message("load popup, Name: " + name());
}

void BasicPopup::ClosePopup()
{
    if (defaultAnim)
        _close();
    cancelCalls();
}

void BasicPopup::_load()
{
    Events::instance().Raise(UIPopupOpenEvent{{"name", name()}});
}

void BasicPopup::_close()
{
    // The flag is set before the event is raised, because the manager finds the popup to remove by
    // `hasClosed`.
    if (std::exchange(m_closed, true))
        return;
    // Stops a popup that is closed while still opening from raising its open event after its close
    // event.
    m_opening.kill();
    if (m_wasSeen)
        VOSource::PlayAndDisposeGlobal(m_CloseSound);
    Events::instance().Raise(UIPopupCloseEvent{{"name", name()}});
}

#include "moc_BasicPopup.cpp"
