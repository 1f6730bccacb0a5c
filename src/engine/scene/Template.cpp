#include "engine/scene/Template.h"

#include "engine/app/Application.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

struct Template::Data {
    QString name;
    /// Of a built-in file, which is compiled on first use. Its component belongs to the QML engine.
    QUrl url;
    QPointer<QQmlComponent> component;

    /// Of a variant.
    std::shared_ptr<Data> base;
    QVariantMap properties;
    std::any keepAlive;

    Ref<QQuickItem> prototype;

    ~Data()
    {
        if (prototype)
            prototype->deleteLater();
    }
    void compileAhead();
    QQmlComponent& loaded();
    QQuickItem* make(QQuickItem* parent);
};

namespace {

const QString k_Module = ":/qml/Vantry";

/// "Popups/popup_x" for ".../dialogs/Popups/popup_x.qml".
QString templateNameOf(const QString& path)
{
    QStringList steps = path.mid(k_Module.size() + 1).chopped(4).split('/');
    QString name = steps.takeLast();
    while (!steps.empty() && steps.last().front().isUpper())
        name.prepend(steps.takeLast() + '/');
    return name;
}

/// A type of the module can be made by its name, as a pool does, but may need a template around it to be complete.
bool isType(const QString& name)
{
    return name.front().isUpper() && !name.contains('/');
}

const std::map<QString, std::shared_ptr<Template::Data>>& builtIn()
{
    static const auto index = [] {
        std::map<QString, std::shared_ptr<Template::Data>> index;
        for (QDirIterator files(k_Module, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            const QString name = templateNameOf(path);
            const auto data = std::make_shared<Template::Data>();
            data->name = files.fileInfo().completeBaseName();
            data->url = "qrc" + path;
            if (!index.emplace(name, data).second)
                Log::defect("Two templates are named \"" + name + '"');
        }
        return index;
    }();
    return index;
}

/// An inactive corner of the scene, for the prototypes.
QQuickItem* storeroom()
{
    static Ref<QQuickItem> room;
    if (!room) {
        room = Scene::createObject("Prototypes");
        room->setVisible(false);
        Scene::keepAcrossLoads(room);
    }
    return room;
}

} // namespace

void Template::Data::compileAhead()
{
    if (base)
        return base->compileAhead();
    if (!component && url.isValid()) {
        QQmlEngine* engine = &Application::instance().qml();
        component = new QQmlComponent(engine, url, QQmlComponent::Asynchronous, engine);
    }
}

QQmlComponent& Template::Data::loaded()
{
    if (base)
        return base->loaded();
    if (!component && url.isValid()) {
        QQmlEngine* engine = &Application::instance().qml();
        component = new QQmlComponent(engine, url, engine);
    } else if (component && component->isLoading()) {
        // Compiled ahead but not yet done: the rest is finished here, as on a first use.
        component->loadUrl(url);
    }
    if (!component)
        throw Error("The object that held the template is gone");
    if (!component->isReady())
        throw Error("The template \"" + name + "\" does not load: " + component->errorString());
    return *component;
}

QQuickItem* Template::Data::make(QQuickItem* parent)
{
    QQmlComponent& source = loaded();
    QQmlContext* context = source.creationContext();
    QObject* object = source.beginCreate(context ? context : source.engine()->rootContext());
    if (!object)
        throw Error("The template \"" + name + "\" cannot be made: " + source.errorString());

    // The parent comes before the bindings, which mostly refer to it.
    auto* item = qobject_cast<QQuickItem*>(object);
    object->setParent(parent);
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    if (item)
        item->setParentItem(parent);
    if (!name.isEmpty())
        object->setObjectName(name);
    source.setInitialProperties(object, properties);
    source.completeCreate();

    if (!item) {
        delete object;
        throw Error("The root of the template \"" + name + "\" is not an item");
    }
    // The sprites and clips that the copy names by id must outlive the bundle they came from.
    if (keepAlive.has_value())
        QObject::connect(item, &QObject::destroyed, [kept = keepAlive] {});
    return item;
}

Template::Template(QQmlComponent* component) : m_data(component ? std::make_shared<Data>() : nullptr)
{
    if (m_data)
        m_data->component = component;
}

Template Template::find(const QString& name)
{
    Template found;
    if (const auto entry = builtIn().find(name); entry != builtIn().end())
        found.m_data = entry->second;
    return found;
}

bool Template::exists(const QString& name)
{
    return builtIn().contains(name);
}

List<QString> Template::builtInNames()
{
    const auto keys = builtIn() | std::views::keys;
    List<QString> names(keys.begin(), keys.end());
    names.removeIf(isType);
    return names;
}

Template Template::fromSource(const QByteArray& qml, const QString& name)
{
    QQmlEngine* engine = &Application::instance().qml();
    auto* component = new QQmlComponent(engine, engine);
    component->setData(qml, QUrl("qrc:/inline/" + name));
    Template made(component);
    made.m_data->name = name;
    return made;
}

Template Template::variant(const QString& name, const QVariantMap& properties, std::any keepAlive) const
{
    Template variant;
    if (!m_data)
        return variant;
    variant.m_data = std::make_shared<Data>();
    Data& data = *variant.m_data;
    data.name = name;
    data.base = m_data;
    data.properties = m_data->properties;
    data.properties.insert(properties);
    data.keepAlive = std::pair(std::move(keepAlive), m_data->keepAlive);
    return variant;
}

Template::operator bool() const
{
    return m_data != nullptr;
}

QString Template::name() const
{
    return m_data ? m_data->name : QString();
}

QQuickItem* Template::instantiate(QQuickItem* parent) const
{
    if (!m_data)
        throw Error("There is no template to instantiate");
    // Held here, since a hook of the copy may drop the last other reference to this template.
    const std::shared_ptr<Data> data = m_data;
    QQuickItem* item = nullptr;
    Lifecycle::rearrange([&] { return item = data->make(parent ? parent : Scene::root()); });
    return item;
}

QQuickItem* Template::prototype() const
{
    if (m_data && m_data->prototype)
        return m_data->prototype;
    QQuickItem* copy = instantiate(storeroom());
    return m_data->prototype = copy;
}

QQuickItem* Template::takePrototype(QQuickItem* parent) const
{
    if (!m_data || !m_data->prototype)
        return instantiate(parent);
    QQuickItem* copy = m_data->prototype;
    m_data->prototype = nullptr;
    // Where the template puts it, as on a copy made there; its behaviours are created as it becomes active.
    parent = parent ? parent : Scene::root();
    Lifecycle::rearrange([&] {
        copy->setParent(parent);
        copy->setParentItem(parent);
        return copy;
    });
    return copy;
}

void Template::warmUp() const
{
    if (m_data)
        m_data->loaded();
}

void Template::compileAhead() const
{
    if (m_data)
        m_data->compileAhead();
}

bool Template::isCompiled() const
{
    const Data* data = m_data.get();
    while (data && data->base)
        data = data->base.get();
    return data && data->component && data->component->isReady();
}

QQmlComponent* Template::component() const
{
    if (!m_data)
        throw Error("There is no template");
    return &m_data->loaded();
}
