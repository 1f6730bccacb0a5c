#include "ui/popups/InTurns.h"

#include "engine/time/Time.h"

REGISTER_QML_TYPE(MadeInTurn)

namespace {

/// The latest frame that has been given turns, and how many of them; and the frame of the latest request.
qint64 g_turnFrame = -1;
int g_turnsGiven = 0;
qint64 g_askedIn = -1;

} // namespace

qint64 InTurns::take()
{
    const qint64 now = Time::frameCount();
    // An engine that starts again counts its frames from nought again.
    const bool restarted = now < std::exchange(g_askedIn, now);
    if (g_turnFrame < now || restarted) {
        g_turnFrame = now;
        g_turnsGiven = 0;
    } else if (g_turnsGiven == k_PerFrame) {
        ++g_turnFrame;
        g_turnsGiven = 0;
    }
    ++g_turnsGiven;
    return g_turnFrame;
}

Wait InTurns::reach(qint64 turn)
{
    return Wait::until([turn] { return Time::frameCount() >= turn; });
}

Wait InTurns::next()
{
    return reach(take());
}

void MadeInTurn::onCreate()
{
    m_turn = InTurns::take();
}

void MadeInTurn::onStart()
{
    startTask([this]() -> Task {
        co_await InTurns::reach(m_turn);
        m_made = m_Template.instantiate(item());
    });
}

#include "moc_InTurns.cpp"
