#pragma once

#include <QObject>

/// Lets the kit's controls answer a touch with a sound. Templates reach the one instance as `Theme.sounds`.
class KitSounds : public QObject {
    Q_OBJECT

public:
    /// Plays the clip of that id as a sound effect; an empty id plays nothing.
    Q_INVOKABLE void play(const QString& clip);
};
