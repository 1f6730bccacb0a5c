#pragma once

#include "engine/scene/Behaviour.h"

/// Work that would hold up the frame in which a popup opens, spread over the frames in which it scales in: the turns
/// are given out two to a frame, in the order they are taken, from the frame in which they are taken.
namespace InTurns {

constexpr int k_PerFrame = 2;

/// The frame of the next turn.
qint64 take();
/// Goes on in the frame of that turn, or at once if it has come.
Wait reach(qint64 turn);
/// Takes a turn and waits for it.
Wait next();

} // namespace InTurns

/// Makes `m_Template` inside its object in its turn, for looks that are not seen in the first frames of a popup. The
/// turn is taken when the object is created, in the order of the template, or when it is first shown.
class MadeInTurn : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_Template);

    /// The copy, once it is made.
    QQuickItem* made() const { return m_made; }

private:
    void onCreate() override;
    void onStart() override;

    qint64 m_turn = 0;
    Ref<QQuickItem> m_made;
};
