// How a template sets the fields of a behaviour, and how a class becomes a QML type.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Error.h"
#include "engine/base/List.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <QQmlEngine>
#include <QVariant>

/// Declares a field that a template sets: `WIRED(float, m_Speed) = 1;`
///
///     field type            the member is     the template writes
///     Label*, Ball*, ...    Ref<Label>        an id
///     Sprite, AudioClip     the same          "icons/coin", "ui/click"
///     Template              the same          a Component, or a template's name
///     Vec2                  the same          Qt.vector2d(x, y)
///     an enumeration        the same          its number, or Class.Name with Q_ENUM
///     List<any of these>    List<member>      [a, b, c]
///     bool, int, QString... the same          the value
///
/// A pointer or a template left unset fails the test of all templates, unless it is `WIRED_OPTIONAL`. The header may
/// forward-declare a pointer's class; the .cpp must include it.
#define WIRED(Type, name) WIRED_FIELD(Type, name, name, true)
#define WIRED_OPTIONAL(Type, name) WIRED_FIELD(Type, name, name, false)
/// QML cannot set a name that starts with a capital, so such a field gets an alias.
#define WIRED_AS(Type, name, alias) WIRED_FIELD(Type, name, alias, true)
#define WIRED_OPTIONAL_AS(Type, name, alias) WIRED_FIELD(Type, name, alias, false)

/// Makes the class a type of the QML module `Vantry`. Write it in the class's .cpp, and end that file with
/// `#include "moc_Class.cpp"`.
#define REGISTER_QML_TYPE(Class) REGISTER_QML_TYPE_AS(Class, #Class)
#define REGISTER_QML_TYPE_AS(Class, name)                                                                              \
    [[maybe_unused]] static const bool k_Enrolled##Class = wiring::enrol<Class>(name);

// clang-format off
#define WIRED_PROPERTY(Type, name, alias, required) \
    Q_PROPERTY(wiring::QmlSide<Type> alias READ name##_read WRITE name##_write DESIGNABLE required)

#ifdef Q_MOC_RUN
#define WIRED_FIELD(Type, name, alias, required) WIRED_PROPERTY(Type, name, alias, required) int name
#else
// The accessors are templates so that only moc's code, which sees the complete types, instantiates them.
#define WIRED_FIELD(Type, name, alias, required) \
    WIRED_PROPERTY(Type, name, alias, required) \
    template <class T = Type> wiring::QmlSide<T> name##_read() const { return wiring::Field<T>::toQml(name); } \
    template <class T = Type> void name##_write(const wiring::QmlSide<Type>& value) { name = wiring::Field<T>::fromQml(value); } \
    wiring::Member<Type> name
#endif
// clang-format on

namespace wiring {

template <class T, class MemberType = T, class QmlType = T> struct Converted {
    using Member = MemberType;
    using Qml = QmlType;
    static Qml toQml(const Member& member) { return static_cast<Qml>(member); }
    static Member fromQml(const Qml& value) { return static_cast<Member>(value); }
};

template <class T> struct Field : Converted<T, T, std::conditional_t<std::is_enum_v<T>, int, T>> {
};
template <class T> struct Field<T*> : Converted<T*, Ref<T>, T*> {
};

template <class T> struct NamedAsset {
    using Member = T;
    using Qml = QString;
    static QString toQml(const T& asset) { return asset.id(); }
    static T fromQml(const QString& id) { return T(id); }
};
template <> struct Field<Sprite> : NamedAsset<Sprite> {
};
template <> struct Field<AudioClip> : NamedAsset<AudioClip> {
};

template <> struct Field<Template> {
    using Member = Template;
    using Qml = QVariant;
    static QVariant toQml(const Template& member);
    static Template fromQml(const QVariant& value);
};

/// Reports an element of a wired list that is not of the list's class.
void checkElement(const QVariant& given, const QObject* converted);

template <class T> struct Field<List<T>> {
    using Member = List<typename Field<T>::Member>;
    using Qml = QVariantList;

    static QVariantList toQml(const Member& members)
    {
        QVariantList values;
        for (const auto& member : members)
            values.append(QVariant::fromValue(Field<T>::toQml(member)));
        return values;
    }
    static Member fromQml(const QVariantList& values)
    {
        Member members;
        for (const QVariant& value : values) {
            members.push_back(Field<T>::fromQml(value.value<typename Field<T>::Qml>()));
            if constexpr (std::is_pointer_v<T>)
                checkElement(value, members.back());
        }
        return members;
    }
};

template <class T> using Member = typename Field<T>::Member;
template <class T> using QmlSide = typename Field<T>::Qml;

/// What QML really makes of a registered class: calls from QML pass through the failure boundary.
template <class T> struct Shielded : T {
    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        int rest = -1;
        shielded([&] { rest = T::qt_metacall(call, id, arguments); });
        return rest;
    }
};

struct QmlType {
    const char* name;
    const QMetaObject* metaObject;
    QMetaType pointerType;
    QMetaType listType;
    int size;
    void (*create)(void*, void*);
    int (*parserStatusOffset)();
};
bool enrol(const QmlType& type);
/// Hands the enrolled types to QML. They wait until then because they enrol before `main`.
void registerEnrolledTypes();

template <class T> bool enrol(const char* name)
{
    return enrol({name, &T::staticMetaObject, QMetaType::fromType<T*>(), QMetaType::fromType<QQmlListProperty<T>>(),
                  sizeof(Shielded<T>), QQmlPrivate::createInto<Shielded<T>>,
                  QQmlPrivate::StaticCastSelector<T, QQmlParserStatus>::cast});
}

} // namespace wiring
