/*
 * Runs the hooks of all behaviours from creation to destruction, working from one shared set of
 * lists. Enrolled behaviours wait in a list until a refresh compares their item's visibility with
 * the recorded state and calls the create, enable or disable hooks that the difference asks for.
 * Frame hooks go to behaviours that are running and started, after pending starts have been run.
 * Destruction and scene changes are only noted when requested and carried out at the end of the
 * frame, so objects stay usable until then.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Behaviour.h"

#include <QScopedValueRollback>

namespace {

using Behaviours = List<Ref<Behaviour>>;

struct Books {
    Ref<QQuickItem> root;
    // These are raw pointers, so each behaviour must be taken out by forget when it is destroyed.
    QHash<const QQuickItem*, List<Behaviour*>> byItem;
    /// Made by QML itself (a Repeater's delegates), or enrolled during a rearrangement that did not reach them.
    Behaviours unseen;
    Behaviours unstarted;
    /// In the order of their creation, which is the order of their frames.
    Behaviours created;
    List<Ref<QObject>> doomed;
    List<Ref<QQuickItem>> kept;
    std::optional<QString> nextScene;
    // While this is above 0, visibility changes are queued in unseen and not acted on.
    int rearranging = 0;
} books;

/// In template order: an object's own behaviours, then its children's.
void collect(const QQuickItem* item, Behaviours& behaviours)
{
    if (const auto own = books.byItem.constFind(item); own != books.byItem.cend())
        behaviours.insert(behaviours.end(), own->begin(), own->end());
    for (const QQuickItem* child : item->childItems())
        collect(child, behaviours);
}

} // namespace

void Lifecycle::setRoot(QQuickItem* root)
{
    books.root = root;
}

QQuickItem* Lifecycle::root()
{
    if (!books.root)
        throw Error("There is no scene: the application is not running");
    return books.root;
}

void Lifecycle::enrol(Behaviour* behaviour, QQuickItem* item)
{
    behaviour->m_item = item;
    books.byItem[item].push_back(behaviour);
    books.unseen.push_back(behaviour);
    // A binding or an animation may show or hide the object, too.
    QObject::connect(item, &QQuickItem::visibleChanged, behaviour, [behaviour] {
        // A behaviour still being built, or changed in the middle of a rearrangement, is left for
        // a later refresh.
        if (books.rearranging == 0 && behaviour->m_complete)
            refresh(behaviour);
        else
            books.unseen.push_back(behaviour);
    });
}

void Lifecycle::forget(Behaviour* behaviour)
{
    const auto own = books.byItem.find(behaviour->m_item);
    if (own != books.byItem.end() && own->removeOne(behaviour) && own->empty())
        books.byItem.erase(own);
}

List<Behaviour*> Lifecycle::behavioursOf(const QQuickItem* item)
{
    return books.byItem.value(item);
}

void Lifecycle::rearrange(const std::function<QQuickItem*()>& change)
{
    Behaviours affected;
    {
        const QScopedValueRollback nesting(books.rearranging, books.rearranging + 1);
        // The refreshes come after the whole change, so hooks run in template order and not in the
        // order of the visibility signals. The change must return an item, as its tree is walked
        // at once.
        collect(change(), affected);
    }
    for (const auto& behaviour : affected) {
        if (behaviour)
            refresh(behaviour);
    }
}

void Lifecycle::refresh(Behaviour* behaviour)
{
    // An item without a parent is being deleted, or is not in the scene yet.
    const auto isActive = [behaviour] {
        return !behaviour->m_destroyed && behaviour->m_item->isVisible() && behaviour->m_item->window();
    };
    if (!behaviour->m_complete)
        return;
    if (!behaviour->m_created && isActive())
        create(behaviour);

    // Asked again because onCreate may have hidden or destroyed the object.
    const bool active = isActive();
    // Tasks depend on the object being active, so switching off only the behaviour leaves them
    // running.
    if (std::exchange(behaviour->m_objectActive, active) && !active)
        Tasks::stopAll(behaviour);
    const bool running = active && behaviour->m_enabled;
    // The new state is recorded before the hook runs, so a refresh from inside the hook sees no
    // difference and does not call it twice.
    if (std::exchange(behaviour->m_running, running) == running)
        return;
    if (running && !behaviour->m_started)
        books.unstarted.push_back(behaviour);
    shielded([&] { running ? behaviour->onEnable() : behaviour->onDisable(); });
}

void Lifecycle::create(Behaviour* behaviour)
{
    // Set before the hook, which may itself cause a refresh and would otherwise create the
    // behaviour again.
    behaviour->m_created = true;
    books.created.push_back(behaviour);
    shielded([&] { behaviour->onCreate(); });
}

void Lifecycle::scheduleDestruction(QObject* itemOrBehaviour)
{
    if (itemOrBehaviour)
        books.doomed.push_back(itemOrBehaviour);
}

void Lifecycle::scheduleLoad(const QString& scene)
{
    books.nextScene = scene;
}

void Lifecycle::keepAcrossLoads(QQuickItem* item)
{
    books.kept.removeIf([](const auto& kept) { return !kept; });
    books.kept.push_back(item);
}

void Lifecycle::runStarts()
{
    // Hooks may add to either list. Each pass takes the lists away whole, so additions land in
    // fresh ones and are met by the next pass.
    while (!books.unseen.empty() || !books.unstarted.empty()) {
        for (const auto& behaviour : std::exchange(books.unseen, {})) {
            if (behaviour)
                refresh(behaviour);
        }
        for (const auto& behaviour : std::exchange(books.unstarted, {})) {
            // One that stopped running before its start is skipped here; refresh queues it again
            // when it next runs. A behaviour queued twice still starts once.
            if (behaviour && behaviour->m_running && !std::exchange(behaviour->m_started, true))
                shielded([&] { behaviour->onStart(); });
        }
    }
}

void Lifecycle::forEachStarted(void (Behaviour::*hook)())
{
    runStarts();
    // The count is fixed first, so behaviours created by these hooks wait for the next round. An
    // index is used because creation appends to this list, which may move its elements.
    for (int i = 0, count = books.created.count(); i < count; ++i) {
        Behaviour* behaviour = books.created[i];
        if (behaviour && behaviour->m_running && behaviour->m_started)
            shielded([&] { (behaviour->*hook)(); });
    }
}

void Lifecycle::runFixedStep()
{
    forEachStarted(&Behaviour::onFixedStep);
}

void Lifecycle::runFrame()
{
    forEachStarted(&Behaviour::onFrame);
}

void Lifecycle::runLateFrame()
{
    forEachStarted(&Behaviour::onLateFrame);
}

void Lifecycle::runQuit()
{
    forEachStarted(&Behaviour::onQuit);
}

void Lifecycle::runPause(bool paused)
{
    // Pausing goes by the object's activity alone, so behaviours that are switched off or not yet
    // started hear of it too. The copy lets hooks create others meanwhile.
    for (const auto& behaviour : Behaviours(books.created)) {
        if (behaviour && behaviour->m_objectActive)
            shielded([&] { behaviour->onPause(paused); });
    }
}

void Lifecycle::retire(Behaviour* behaviour)
{
    // An item and its child may both be scheduled, which would bring the child's behaviours here
    // twice.
    if (std::exchange(behaviour->m_destroyed, true))
        return;
    // With m_destroyed set the behaviour counts as inactive, so a running one gets onDisable
    // before onDestroy.
    refresh(behaviour);
    if (behaviour->m_created)
        shielded([&] { behaviour->onDestroy(); });
    // Catches tasks that the two hooks above have started.
    Tasks::stopAll(behaviour);
}

void Lifecycle::destroyNow(const List<Ref<QObject>>& doomed)
{
    // Every farewell is said before anything is deleted, so that the hooks still find their neighbours.
    Behaviours behaviours;
    for (QObject* object : doomed) {
        if (auto* item = qobject_cast<QQuickItem*>(object))
            collect(item, behaviours);
        else if (object)
            behaviours.push_back(static_cast<Behaviour*>(object));
    }
    for (const auto& behaviour : behaviours) {
        if (behaviour)
            retire(behaviour);
    }

    // Deleting items can change visibility, and no hook may run in a half-deleted tree.
    const QScopedValueRollback nesting(books.rearranging, books.rearranging + 1);
    for (const auto& object : doomed)
        delete object.get();
    books.created.removeIf([](const auto& behaviour) { return !behaviour; });
}

void Lifecycle::destroyScheduled()
{
    // Farewell hooks may schedule further objects, which go in another pass.
    while (!books.doomed.empty())
        destroyNow(std::exchange(books.doomed, {}));
}

void Lifecycle::endFrame()
{
    destroyScheduled();
    // Taking the name out first means that a scene requested by a hook during this load waits for
    // the next frame's end. The old scene is gone before the new one is made.
    if (const std::optional<QString> scene = std::exchange(books.nextScene, {})) {
        for (QQuickItem* item : root()->childItems()) {
            // Only direct children of the root are compared, so keeping a deeper item does not
            // save it.
            if (!books.kept.contains(item))
                scheduleDestruction(item);
        }
        destroyScheduled();
        shielded([&] { Template::find("Scenes/" + *scene).instantiate(nullptr); });
    }
    runStarts();
}

void Lifecycle::destroyEverything()
{
    // Repeats because farewell hooks may put new objects under the root. Kept items go as well,
    // and a pending scene is then forgotten.
    while (!root()->childItems().empty()) {
        Scene::destroyChildren(root());
        destroyScheduled();
    }
    books.nextScene.reset();
}
