// The tree of scene objects. An object is a QQuickItem, its name is `objectName`, and it is active while visible.
// Its components are the behaviours declared in it, and the item itself, which may be a widget.
#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"

#include <QQuickItem>

class Behaviour;

namespace Scene {

enum class Search { ActiveOnly, WithInactive };

/// The canvas: 1125 units wide, and from 2000 high.
QQuickItem* root();

/// At the end of the frame, destroys every object that is not kept and makes the template "Scenes/" + `name`.
void load(const QString& name);
/// Moves the object to the root and lets it survive `load`.
void keepAcrossLoads(QQuickItem* item);

/// A new empty object that fills `parent` (null: the root).
QQuickItem* createObject(const QString& name, QQuickItem* parent = nullptr);
/// Takes effect at the end of the frame. Null is ignored.
void destroy(QQuickItem* item);
void destroy(Behaviour* behaviour);
void destroyChildren(QQuickItem* item);

/// Shows or hides the object. Use this rather than `setVisible`: it runs the life cycle in template order.
void setActive(QQuickItem* item, bool active);
/// The object's own switch, whatever its parents'.
bool isActiveSelf(const QQuickItem* item);
bool isActive(const QQuickItem* item);

enum class Keep { PlaceOnScreen, LocalPlace };
/// Makes the object the last child of `parent` (null: the root), which then owns it.
void setParent(QQuickItem* item, QQuickItem* parent, Keep keep = Keep::PlaceOnScreen);
List<QQuickItem*> children(const QQuickItem* item);
int siblingIndex(const QQuickItem* item);
/// Later siblings are drawn on top. The index is limited to what there is.
void setSiblingIndex(QQuickItem* item, int index);
void setAsFirstSibling(QQuickItem* item);
void setAsLastSibling(QQuickItem* item);
/// Lets rows, columns and layouts place their children now instead of before the next picture.
void layOut(QQuickItem* item);

/// The item that a press at this point of the canvas would go to first, or null.
QQuickItem* touchedAt(QPointF point);

/// The first active object of that name or tag, depth first, or null.
QQuickItem* findByName(const QString& name);
QQuickItem* findByTag(const QString& tag);
List<QQuickItem*> findAllByTag(const QString& tag);
/// The first descendant of that name, active or not, or null.
QQuickItem* findChild(const QQuickItem* item, const QString& name);

namespace detail {
enum class Reach { Self, Children, Parents };
List<QObject*> components(const QQuickItem* item, const QMetaObject& type, Reach reach, Search search, int most);
void attach(Behaviour* behaviour, QQuickItem* item);
[[noreturn]] void throwMissingComponent(const QQuickItem* item, const QMetaObject& type);

template <class T> T* first(const QQuickItem* item, Reach reach, Search search)
{
    const List<QObject*> found = components(item, T::staticMetaObject, reach, search, 1);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
}
} // namespace detail

/// The object's first component of class `T`, or null.
template <class T> T* find(const QQuickItem* item)
{
    return detail::first<T>(item, detail::Reach::Self, Search::WithInactive);
}

/// The same, but throws where there is none.
template <class T> T* require(const QQuickItem* item)
{
    T* component = find<T>(item);
    if (!component)
        detail::throwMissingComponent(item, T::staticMetaObject);
    return component;
}

/// Looks at the object itself, active or not, and then at its descendants, depth first.
template <class T> T* findInChildren(const QQuickItem* item, Search search = Search::ActiveOnly)
{
    return detail::first<T>(item, detail::Reach::Children, search);
}

template <class T> List<T*> findAllInChildren(const QQuickItem* item, Search search = Search::ActiveOnly)
{
    List<T*> all;
    for (QObject* found : detail::components(item, T::staticMetaObject, detail::Reach::Children, search, -1))
        all.push_back(static_cast<T*>(found));
    return all;
}

/// Looks at the object itself and then at its ancestors.
template <class T> T* findInParents(const QQuickItem* item)
{
    return detail::first<T>(item, detail::Reach::Parents, Search::WithInactive);
}

template <class T> T* findAnywhere()
{
    return findInChildren<T>(root());
}

/// Gives the object a new behaviour, which is created at once if the object is active.
template <class T> T* add(QQuickItem* item)
{
    auto behaviour = std::make_unique<T>();
    detail::attach(behaviour.get(), item);
    return behaviour.release();
}

} // namespace Scene
