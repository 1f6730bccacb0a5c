/*
 * Searches and edits the tree of QQuickItems under the root that Lifecycle holds, and keeps no
 * state itself. Showing, hiding and reparenting happen inside Lifecycle::rearrange, so that
 * behaviours hear of a change only once it is complete; destruction and loading are merely
 * scheduled there. Searches below an object share one depth-first walk, which takes a parent
 * before its children and siblings in order.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Lifecycle.h"

#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace Scene {
namespace {

template <class Item> Item* existing(Item* item)
{
    if (!item)
        throwDeadReference();
    return item;
}

/// Visits the object and its descendants depth first, until `visit` answers false.
template <class Visit> bool walk(const QQuickItem* item, Search search, const Visit& visit)
{
    if (!visit(const_cast<QQuickItem*>(item)))
        return false;
    // One false from `visit` ends the whole walk, as it is passed up through each level. An
    // inactive child counts as true instead: its subtree is skipped and its siblings still get
    // their turn.
    return std::ranges::all_of(item->childItems(), [&](const QQuickItem* child) {
        return (search == Search::ActiveOnly && !isActiveSelf(child)) || walk(child, search, visit);
    });
}

QQuickItem* firstNamed(const QQuickItem* below, const QString& name, Search search)
{
    QQuickItem* found = nullptr;
    walk(below, search, [&](QQuickItem* item) {
        if (item != below && item->objectName() == name)
            found = item;
        return !found;
    });
    return found;
}

/// The topmost enabled item below `item` that takes a left press at the point of the canvas.
QQuickItem* topmostTaker(QQuickItem* item, QPointF point)
{
    // A child may stick out of its parent and still take the press, so a miss here ends the search
    // only if the item clips.
    const bool inside = item->contains(item->mapFromItem(root(), point));
    if (!item->isVisible() || !item->isEnabled() || item->scale() == 0 || (item->clip() && !inside))
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // With z of 0, 1, 0 for A, B, C, the children are asked in the order B, C, A. The sort must be
    // stable, since sibling order decides between equal z.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* taker = topmostTaker(child, point))
            return taker;
    }
    return inside && item->acceptedMouseButtons().testFlag(Qt::LeftButton) ? item : nullptr;
}

} // namespace

QQuickItem* root()
{
    return Lifecycle::root();
}

void load(const QString& name)
{
    Lifecycle::scheduleLoad(name);
}

void keepAcrossLoads(QQuickItem* item)
{
    setParent(item, nullptr);
    Lifecycle::keepAcrossLoads(item);
}

QQuickItem* createObject(const QString& name, QQuickItem* parent)
{
    parent = parent ? parent : root();
    auto* item = new QQuickItem(parent);
    item->setObjectName(name);
    QQuickItemPrivate::get(item)->anchors()->setFill(parent);
    return item;
}

void destroy(QQuickItem* item)
{
    Lifecycle::scheduleDestruction(item);
}

void destroy(Behaviour* behaviour)
{
    Lifecycle::scheduleDestruction(behaviour);
}

void destroyChildren(QQuickItem* item)
{
    for (QQuickItem* child : children(item))
        destroy(child);
}

void setActive(QQuickItem* item, bool active)
{
    // Compares the object's own switch, not `isVisible`: under a hidden parent that is false
    // anyway, so switching the object off would be dropped here, and it would appear together with
    // its parent later.
    if (isActiveSelf(item) == active)
        return;
    Lifecycle::rearrange([&] {
        item->setVisible(active);
        return item;
    });
}

bool isActiveSelf(const QQuickItem* item)
{
    return QQuickItemPrivate::get(existing(item))->explicitVisible;
}

bool isActive(const QQuickItem* item)
{
    return existing(item)->isVisible();
}

void setParent(QQuickItem* item, QQuickItem* parent, Keep keep)
{
    parent = parent ? parent : root();
    const Transform transform(existing(item));
    const Vec2 place = keep == Keep::PlaceOnScreen ? transform.position() : transform.localPosition();
    Lifecycle::rearrange([&] {
        item->setParent(parent);
        item->setParentItem(parent);
        // Needed when `parent` already is the parent item: Qt then returns early from
        // `setParentItem` and leaves the order alone.
        setAsLastSibling(item);
        // Anchors decide the place themselves. The field is read directly, since the `anchors()`
        // accessor would create them.
        if (QQuickItemPrivate::get(item)->_anchors)
            return item;
        keep == Keep::PlaceOnScreen ? transform.setPosition(place) : transform.setLocalPosition(place);
        return item;
    });
}

List<QQuickItem*> children(const QQuickItem* item)
{
    const QList<QQuickItem*> children = existing(item)->childItems();
    return {children.begin(), children.end()};
}

int siblingIndex(const QQuickItem* item)
{
    return children(existing(item)->parentItem()).indexOf(item);
}

void setSiblingIndex(QQuickItem* item, int index)
{
    const List<QQuickItem*> siblings = children(existing(item)->parentItem());
    // The item is among its siblings, so the upper bound is at least 0. In A B C D, moving A to 2
    // stacks it after C, giving B C A D; moving D to 1 stacks it before B, giving A D B C.
    index = std::clamp(index, 0, siblings.count() - 1);
    if (const int now = siblings.indexOf(item); index < now)
        item->stackBefore(siblings[index]);
    else if (index > now)
        item->stackAfter(siblings[index]);
}

void setAsFirstSibling(QQuickItem* item)
{
    setSiblingIndex(item, 0);
}

void setAsLastSibling(QQuickItem* item)
{
    setSiblingIndex(item, std::numeric_limits<int>::max());
}

void layOut(QQuickItem* item)
{
    // Goes bottom up, so that a parent places children whose own layout is already done.
    for (QQuickItem* child : children(item)) {
        if (isActiveSelf(child))
            layOut(child);
    }
    item->ensurePolished();
}

QQuickItem* findByName(const QString& name)
{
    return firstNamed(root(), name, Search::ActiveOnly);
}

QQuickItem* touchedAt(QPointF point)
{
    return root()->contains(point) ? topmostTaker(root(), point) : nullptr;
}

QQuickItem* findChild(const QQuickItem* item, const QString& name)
{
    return firstNamed(existing(item), name, Search::WithInactive);
}

List<QQuickItem*> findAllByTag(const QString& tag)
{
    List<QQuickItem*> tagged;
    // Tags in inactive objects are left out, and an object that carries the same tag twice is
    // listed twice.
    for (const Tag* mark : findAllInChildren<Tag>(root())) {
        if (mark->tag == tag)
            tagged.push_back(mark->item());
    }
    return tagged;
}

QQuickItem* findByTag(const QString& tag)
{
    const List<QQuickItem*> tagged = findAllByTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

List<QObject*> detail::components(const QQuickItem* start, const QMetaObject& type, Reach reach, Search search,
                                  int most)
{
    List<QObject*> found;
    const auto gather = [&](QQuickItem* item) {
        if (type.cast(item))
            found.push_back(item);
        for (Behaviour* behaviour : Lifecycle::behavioursOf(item)) {
            if (type.cast(behaviour))
                found.push_back(behaviour);
        }
        // The limit is checked after a whole object: with `most` at 1, an object with two matches
        // yields both, and `first` takes the front one. A negative `most` means no limit.
        return most < 0 || found.count() < most;
    };

    auto* item = const_cast<QQuickItem*>(existing(start));
    if (reach == Reach::Children) {
        walk(item, search, gather);
    } else {
        // For `Self` the last condition ends the loop after one object. `search` plays no part on
        // this path, so inactive objects count too.
        while (item && gather(item) && reach == Reach::Parents)
            item = item->parentItem();
    }
    return found;
}

void detail::throwMissingComponent(const QQuickItem* item, const QMetaObject& type)
{
    throw Error(QString("\"%1\" has no %2").arg(item->objectName(), type.className()));
}

} // namespace Scene
