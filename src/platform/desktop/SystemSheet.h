#pragma once

#include "engine/scene/Behaviour.h"

/// The small sheet that a phone's system slides over an app, for the stand-ins to ask the player with.
/// It is named "system_sheet", and each button after its choice.
class SystemSheet : public Behaviour {
    Q_OBJECT
public:
    struct Choice {
        QString name;
        QString label;
    };
    using OnChoice = std::function<void(const QString& name)>;

    /// The first choice is the prominent one. The sheet outlives a scene reload.
    static void show(const QString& title, const QString& text, const List<Choice>& choices, OnChoice onChoice);

    Q_INVOKABLE void choose(const QString& name);

private:
    OnChoice m_onChoice;
};
