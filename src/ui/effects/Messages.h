// How an effect tells an object that it is over, without knowing the object's classes.
#pragma once

class QQuickItem;
class QString;

/// Calls the invokable method of that name, without arguments, on `target` and on each of its behaviours that has one.
/// A null target, or a name that nothing answers to, is no error.
void sendMessage(QQuickItem* target, const QString& method);
