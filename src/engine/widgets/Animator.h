#pragma once

#include "engine/scene/Behaviour.h"

/// One state of an animator: a QML animation, and the ways into it.
class AnimatorState : public QObject {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "animation")

public:
    WIRED(QString, name);
    WIRED_OPTIONAL(QObject*, animation);
    /// The state that follows when the animation ends.
    WIRED(QString, next);
    /// Entered when this trigger is set, when this flag turns true, or when that one turns false...
    WIRED(QString, trigger);
    WIRED(QString, whenFlag);
    WIRED(QString, unlessFlag);
    /// ...provided the current state is one of these, if any are given.
    WIRED(QStringList, from);
};

/// Named animations, of which one plays at a time. An animation calls back with a `ScriptAction`.
///
///     Animator {
///         initial: "Idle"
///         AnimatorState { name: "Idle" }
///         AnimatorState { name: "Win"; trigger: "win"; next: "Idle"; NumberAnimation { ... } }
///     }
///
/// It stops while its object is inactive, and begins again in `initial`.
class Animator : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<AnimatorState> states READ states)
    Q_PROPERTY(QString current READ currentState NOTIFY currentChanged)
    /// The flags and numbers, for bindings.
    Q_PROPERTY(QVariantMap parameters MEMBER m_parameters NOTIFY parametersChanged)
    Q_CLASSINFO("DefaultProperty", "states")

public:
    WIRED(QString, initial);

    /// Plays the state from its beginning; on an inactive object, once it is activated. An unknown name is a defect.
    Q_INVOKABLE void play(const QString& state);
    Q_INVOKABLE void setTrigger(const QString& trigger);
    Q_INVOKABLE void setFlag(const QString& flag, bool value);
    Q_INVOKABLE void setNumber(const QString& name, double value);
    bool flag(const QString& name) const { return m_parameters.value(name).toBool(); }
    void setPaused(bool paused);

    bool hasState(const QString& state) const { return stateNamed(state) != nullptr; }
    QString currentState() const;
    bool isPlaying() const;

    /// With the name of the state whose animation ran to its end.
    Callbacks<QString> onStateFinished;

signals:
    void currentChanged();
    void parametersChanged();

private slots:
    void animationFinished();

private:
    void onEnable() override;
    void onDisable() override;
    QQmlListProperty<AnimatorState> states() { return {this, &m_states}; }
    AnimatorState* stateNamed(const QString& name) const;
    void enterFirst(const std::function<bool(const AnimatorState&)>& wanted);
    void enter(AnimatorState* state);
    void tell(const char* command) const;

    QList<AnimatorState*> m_states;
    AnimatorState* m_current = nullptr;
    QVariantMap m_parameters;
    bool m_live = false;
};
