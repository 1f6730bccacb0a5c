/*
 * Finds and describes items by walking the scene's tree from its root. An address is cut into
 * steps, and find() narrows a list of candidates step by step; tree() prints the same scene as
 * indented text. Invisible items are skipped together with everything below them.
 */
#include "tools/harness/ItemQuery.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"

namespace ItemQuery {
namespace {

bool matches(const QQuickItem* item, const QString& name)
{
    if (!name.startsWith('='))
        return item->objectName() == name;
    const auto* label = qobject_cast<const Label*>(item);
    return label && label->shownText() == name.mid(1);
}

// Collects matches depth first, parents before children, and goes on below a match. The contains()
// test matters when the starting items are nested, since the same child is then reached twice.
void gather(const QQuickItem* below, const QString& name, List<QQuickItem*>& found)
{
    for (QQuickItem* child : below->childItems()) {
        if (!child->isVisible())
            continue;
        if (matches(child, name) && !found.contains(child))
            found.push_back(child);
        gather(child, name, found);
    }
}

/// "a/b" is b inside a, but a text ("=1/2") runs to the end.
QStringList stepsOf(const QString& address)
{
    const qsizetype textStart = address.startsWith('=') ? 0 : address.indexOf("/=");
    if (textStart < 0)
        return address.split('/');
    // "shop/=1/2" gives "shop" and "=1/2". For an address that is only a text the left part is
    // empty, and SkipEmptyParts keeps it from becoming a step.
    return address.left(textStart).split('/', Qt::SkipEmptyParts) << address.mid(address.indexOf('=', textStart));
}

void gatherNamed(const QQuickItem* below, List<QQuickItem*>& found)
{
    for (QQuickItem* child : below->childItems()) {
        if (!child->isVisible())
            continue;
        if (!child->objectName().isEmpty())
            found.push_back(child);
        gatherNamed(child, found);
    }
}

void describe(const QQuickItem* item, int depth, QString& out)
{
    const auto* label = qobject_cast<const Label*>(item);
    // An input field is listed even when empty, a label only when it has text.
    const bool showsText = label ? !label->text().isEmpty() : qobject_cast<const InputField*>(item) != nullptr;
    if (!item->objectName().isEmpty() || showsText) {
        const QRect place = item->mapRectToItem(Scene::root(), item->boundingRect()).toRect();
        const auto* control = qobject_cast<const PointerArea*>(item);
        QStringList words{item->objectName()};
        if (showsText)
            words << '"' + textOf(item).replace('\n', "\\n") + '"';
        words << QString("%1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        if (control && !control->isInteractable())
            words << "(disabled)";
        if (label && label->isCutShort())
            words << "(cut short)";
        // Depth grows only for items that are printed, so unnamed containers add no indentation
        // and their children move up to their level.
        out += QString(2 * depth++, ' ') + words.join(' ').trimmed() + '\n';
    }
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible() && child->opacity() > 0)
            describe(child, depth, out);
    }
}

} // namespace

bool isShown(const QQuickItem* item)
{
    if (!item)
        return false;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0)
            return false;
    }
    return true;
}

QQuickItem* find(const QString& address)
{
    List<QQuickItem*> found{Scene::root()};
    for (const QString& step : stepsOf(address)) {
        // A '#' inside a text step belongs to the text and is no index.
        const bool isIndexed = !step.startsWith('=') && step.contains('#');
        List<QQuickItem*> inside;
        for (const QQuickItem* item : found)
            gather(item, isIndexed ? step.section('#', 0, 0) : step, inside);
        // Indexes start at zero and count through all matches of this step: `cell#3` is the fourth
        // cell below any candidate, while `card#1/cell#3` first narrows to one card. An index out
        // of range leaves nothing, and find() ends with null.
        if (const int index = step.section('#', 1).toInt(); isIndexed)
            inside = inside.hasIndex(index) ? List<QQuickItem*>{inside[index]} : List<QQuickItem*>();
        found = inside;
    }
    return found.empty() ? nullptr : found.front();
}

QString textOf(const QQuickItem* item)
{
    // A field answers with its own text, even if empty; labels inside it are not read.
    if (const auto* field = qobject_cast<const InputField*>(item))
        return field->text();
    QStringList texts;
    for (const Label* label : Scene::findAllInChildren<Label>(item)) {
        if (const QString text = label->shownText(); !text.isEmpty())
            texts << text;
    }
    return texts.join(' ');
}

QString tree()
{
    QString out;
    describe(Scene::root(), 0, out);
    return out;
}

List<QQuickItem*> named()
{
    List<QQuickItem*> found;
    gatherNamed(Scene::root(), found);
    return found;
}

// Unnamed ancestors are left out and no index is added, so find() on the result may return an
// earlier item with the same path.
QString pathOf(const QQuickItem* item)
{
    QStringList names;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            names.prepend(item->objectName());
    }
    return names.join('/');
}

} // namespace ItemQuery
