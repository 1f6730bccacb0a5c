#pragma once

#include "engine/scene/Scene.h"

#include <QVariantMap>

#include <any>
#include <memory>

class QQmlComponent;

/// What scene objects are made from: a QML file, or a `Component` inside one. It may be none, and is cheap to copy.
///
/// A file's name is its base name behind the capitalised folders it lies in: src/ui/dialogs/Popups/popup_text.qml is
/// "Popups/popup_text", and src/rooms/ball_row.qml is "ball_row".
class Template {
public:
    Template() = default;
    explicit Template(QQmlComponent* component);

    /// The built-in template of that name, or none.
    static Template find(const QString& name);
    static bool exists(const QString& name);
    static List<QString> builtInNames();
    /// For tests and tools only: the app never runs QML that is not built in.
    static Template fromSource(const QByteArray& qml, const QString& name = "Inline");

    /// This template under another name, with values for the properties of its root item. `keepAlive` is held by the
    /// new template, for the sprites and clips whose ids are among the values.
    Template variant(const QString& name, const QVariantMap& properties, std::any keepAlive = {}) const;

    explicit operator bool() const;
    bool operator==(const Template&) const = default;
    /// The base name of the file; for a `Component`, empty unless it is a variant.
    QString name() const;

    /// Makes a copy, named as the template, as the last child of `parent` (null: the scene's root). Its behaviours are
    /// created before this returns, unless it is inactive. Throws when the template is none or does not load.
    QQuickItem* instantiate(QQuickItem* parent) const;
    /// The same, giving the copy's component of class `T`; throws when it has none.
    template <class T> T* instantiate(QQuickItem* parent) const { return Scene::require<T>(instantiate(parent)); }

    /// One copy that never becomes active, for reading the values that the template sets.
    QQuickItem* prototype() const;
    /// The copy that `instantiate` would make, which is the prototype, if one was made: it becomes active under
    /// `parent`, and the template makes another when next asked for one.
    QQuickItem* takePrototype(QQuickItem* parent) const;
    template <class T> T* prototype() const { return Scene::find<T>(prototype()); }

    /// Compiles the template ahead of its first use.
    void warmUp() const;
    /// Starts compiling the template, and the types it uses, on the QML engine's loader thread, and returns at once:
    /// for a template that will soon be needed, whose first use then waits for no more than what is left.
    void compileAhead() const;
    /// Whether it is compiled, so that a copy is made without waiting for the loader thread.
    bool isCompiled() const;
    /// Throws when the template is none or does not load.
    QQmlComponent* component() const;

    struct Data;

private:
    std::shared_ptr<Data> m_data;
};
