#pragma once

#include "engine/scene/Behaviour.h"

/// Work that would hold up the frame in which a popup opens, spread over the frames in which it scales in: the pieces
/// asked for are let through two to a frame, in the order they were asked for, from the frame that asks.
namespace InTurns {

constexpr int k_PerFrame = 2;

/// Goes on in the frame of the caller's turn; the first turns of a frame go on at once.
Wait next();

} // namespace InTurns

/// Makes `m_Template` inside its object when its turn comes, for looks that are not seen in the first frames of a
/// popup. It makes nothing while its object is inactive.
class MadeInTurn : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_Template);

    /// The copy, once it is made.
    QQuickItem* made() const { return m_made; }

private:
    void onStart() override;
    Task make();

    Ref<QQuickItem> m_made;
};
