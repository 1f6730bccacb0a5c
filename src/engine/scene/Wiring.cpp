/*
 * Translates between templates and the values that QML sees, and registers behaviour classes with
 * QML. `enrol` only adds to a list, and `registerEnrolledTypes` later empties it into the QML type
 * system, so it has to run before any QML that uses those types is loaded. A type enrolled after
 * that waits for another call.
 */
#include "engine/scene/Wiring.h"

#include "engine/base/Log.h"

#include <QQmlComponent>

namespace wiring {
namespace {

std::vector<QmlType>& enrolled()
{
    // Created on first use, so enrolling from another file's static initialiser works whatever
    // order those run in.
    static std::vector<QmlType> types;
    return types;
}

} // namespace

QVariant Field<Template>::toQml(const Template& member)
{
    if (!member)
        return {};
    return member.name().isEmpty() ? QVariant::fromValue(member.component()) : QVariant(member.name());
}

Template Field<Template>::fromQml(const QVariant& value)
{
    // A component is tried before a name. An empty value gives none without a report, while an
    // unknown name is reported and gives none too.
    if (auto* component = qobject_cast<QQmlComponent*>(value.value<QObject*>()))
        return Template(component);
    const QString name = value.toString();
    if (!name.isEmpty() && !Template::exists(name))
        Log::defect("There is no template \"" + name + '"');
    return Template::find(name);
}

void checkElement(const QVariant& given, const QObject* converted)
{
    // A null element passes unreported; only an object that the cast turned into null is a defect.
    if (const QObject* object = given.value<QObject*>(); object && !converted)
        Log::defect(
            QString("A wired list holds a %1, which is not of its class").arg(object->metaObject()->className()));
}

bool enrol(const QmlType& type)
{
    enrolled().push_back(type);
    return true;
}

// What qmlRegisterType does, but for making a `Shielded<T>` in place of a T.
void registerEnrolledTypes()
{
    // Taking the list out leaves it empty, so a second call does not register the same types
    // again.
    for (const QmlType& type : std::exchange(enrolled(), {})) {
        // The size and `create` belong to `Shielded<T>`, the ids and meta-object to T, so QML
        // allocates the wrapper but knows it as T.
        QQmlPrivate::RegisterType registration{
            .structVersion = 0,
            .typeId = type.pointerType,
            .listId = type.listType,
            .objectSize = type.size,
            .create = type.create,
            .uri = "Vantry",
            .version = QTypeRevision::fromVersion(1, 0),
            .elementName = type.name,
            .metaObject = type.metaObject,
            .parserStatusCast = type.parserStatusOffset(),
            .valueSourceCast = -1,
            .valueInterceptorCast = -1,
            .revision = QTypeRevision::zero(),
        };
        QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &registration);
    }
    // Lets the widgets offer all of Item's properties, not just those of its first version.
    QQmlPrivate::RegisterType item{
        .typeId = QMetaType::fromType<QQuickItem*>(),
        .listId = QMetaType::fromType<QQmlListProperty<QQuickItem>>(),
        .uri = "Vantry",
        .version = QTypeRevision::fromVersion(1, 0),
        .metaObject = &QQuickItem::staticMetaObject,
        .parserStatusCast = -1,
        .valueSourceCast = -1,
        .valueInterceptorCast = -1,
        .revision = QTypeRevision::fromVersion(6, 4),
    };
    QQmlPrivate::qmlregister(QQmlPrivate::TypeRegistration, &item);
}

} // namespace wiring
