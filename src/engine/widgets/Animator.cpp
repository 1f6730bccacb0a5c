/*
 * Runs a small state machine over QML animations. Names arrive through `play()`, triggers and
 * flags through `enterFirst()`, and the end of an animation through `animationFinished()`; all
 * lead to `enter()`, which stops the old animation before it starts the new one. While `m_live` is
 * false, `enter()` only records the state, and `onEnable()` starts it later.
 */
#include "engine/widgets/Animator.h"

#include "engine/base/Log.h"

REGISTER_QML_TYPE(Animator)
REGISTER_QML_TYPE(AnimatorState)

void Animator::onEnable()
{
    m_live = true;
    // `onDisable()` clears `m_current`, so one found here was chosen while the object was inactive
    // and takes precedence over `initial`.
    enter(m_current ? m_current : stateNamed(initial));
    // Flags outlast a spell of inactivity.
    enterFirst([this](const AnimatorState& state) { return &state != m_current && flag(state.whenFlag); });
}

void Animator::onDisable()
{
    m_live = false;
    enter(nullptr);
}

void Animator::play(const QString& state)
{
    if (hasState(state))
        enter(stateNamed(state));
    else
        Log::defect(QString("The animator of \"%1\" has no state \"%2\"").arg(name(), state));
}

void Animator::setTrigger(const QString& trigger)
{
    enterFirst([&](const AnimatorState& state) { return state.trigger == trigger; });
}

void Animator::setFlag(const QString& name, bool value)
{
    // Setting the same value again does not restart a state. An unknown flag reads as false, so
    // first setting it to false does nothing.
    if (flag(name) == value)
        return;
    m_parameters.insert(name, value);
    emit parametersChanged();
    enterFirst([&](const AnimatorState& state) { return (value ? state.whenFlag : state.unlessFlag) == name; });
}

void Animator::setNumber(const QString& name, double value)
{
    m_parameters.insert(name, value);
    emit parametersChanged();
}

void Animator::setPaused(bool paused)
{
    // A paused QML animation still reports itself as running, so "resume" gets past this check.
    if (isPlaying())
        tell(paused ? "pause" : "resume");
}

QString Animator::currentState() const
{
    return m_current ? m_current->name : QString();
}

bool Animator::isPlaying() const
{
    return m_current && m_current->animation && m_current->animation->property("running").toBool();
}

AnimatorState* Animator::stateNamed(const QString& name) const
{
    const auto found = std::ranges::find(m_states, name, &AnimatorState::name);
    return found == m_states.end() ? nullptr : *found;
}

void Animator::enterFirst(const std::function<bool(const AnimatorState&)>& wanted)
{
    // With no current state, `from` lists are matched against `initial`. Among several matches the
    // first declared wins.
    const QString from = m_current ? m_current->name : initial;
    const auto found = std::ranges::find_if(m_states, [&](const AnimatorState* state) {
        return wanted(*state) && (state->from.empty() || state->from.contains(from));
    });
    if (found != m_states.end())
        enter(*found);
}

void Animator::enter(AnimatorState* state)
{
    if (m_current && m_current->animation) {
        // The connection is made anew on each entry; left in place, re-entering a state would have
        // its end handled twice.
        disconnect(m_current->animation, nullptr, this, nullptr);
        tell("stop");
    }
    m_current = state;
    emit currentChanged();
    if (m_live && state && state->animation) {
        // Queued: the next state must not be started from inside the animation that is ending.
        connect(state->animation, SIGNAL(finished()), this, SLOT(animationFinished()), Qt::QueuedConnection);
        tell("start");
    }
}

void Animator::animationFinished()
{
    // A queued call can arrive after another state was entered or the same one restarted; such a
    // late call is dropped.
    if (!m_current || sender() != m_current->animation || isPlaying())
        return;
    // Copied first, since `play()` replaces `m_current`; listeners hear the finished name when the
    // next state is already entered.
    const QString finished = m_current->name;
    if (!m_current->next.isEmpty())
        play(m_current->next);
    shielded([&] { onStateFinished(finished); });
}

void Animator::tell(const char* command) const
{
    QMetaObject::invokeMethod(m_current->animation, command);
}

#include "moc_Animator.cpp"
