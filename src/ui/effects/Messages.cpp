/*
 * Gathers the target and its own behaviours, then calls the named method on those that declare it.
 */
#include "ui/effects/Messages.h"

#include "engine/scene/Behaviour.h"

void sendMessage(QQuickItem* target, const QString& method)
{
    if (!target)
        return;
    List<QObject*> receivers{target};
    for (Behaviour* behaviour : Scene::findAllInChildren<Behaviour>(target, Scene::Search::WithInactive)) {
        // The search also returns behaviours of child items, which must not get the message.
        if (behaviour->item() == target)
            receivers.push_back(behaviour);
    }
    const QByteArray name = method.toUtf8();
    for (QObject* receiver : receivers) {
        // The signature has empty brackets, so an overload with arguments does not match.
        if (receiver->metaObject()->indexOfMethod(name + "()") >= 0)
            QMetaObject::invokeMethod(receiver, name);
    }
}
