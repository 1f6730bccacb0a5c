#pragma once

#include "engine/base/Callbacks.h"
#include "engine/base/List.h"

class Behaviour;
class QQuickItem;

/// Keeps the books of all behaviours and calls their hooks. Only the engine uses it.
class Lifecycle {
public:
    static void setRoot(QQuickItem* root);
    static QQuickItem* root();

    static void enrol(Behaviour* behaviour, QQuickItem* item);
    static void forget(Behaviour* behaviour);
    static List<Behaviour*> behavioursOf(const QQuickItem* item);

    /// Runs `change`, which may show, hide, move or make items at and below the one it answers, and only then tells
    /// the behaviours there, in template order. Qt itself would tell the children first, and halfway through.
    static void rearrange(const std::function<QQuickItem*()>& change);
    /// Brings the behaviour's hooks in line with its switch and its object's activity.
    static void refresh(Behaviour* behaviour);

    static void scheduleDestruction(QObject* itemOrBehaviour);
    static void scheduleLoad(const QString& scene);
    static void keepAcrossLoads(QQuickItem* item);

    static void runStarts();
    static void runFixedStep();
    static void runFrame();
    static void runLateFrame();
    static void runPause(bool paused);
    static void runQuit();
    /// Destroys what was scheduled, and then loads the scene that was asked for.
    static void endFrame();
    static void destroyEverything();

private:
    static void create(Behaviour* behaviour);
    static void retire(Behaviour* behaviour);
    static void destroyNow(const List<Ref<QObject>>& doomed);
    static void destroyScheduled();
    static void forEachStarted(void (Behaviour::*hook)());
};
