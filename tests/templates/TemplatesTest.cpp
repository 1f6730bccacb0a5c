/*
 * Loads each built-in template and checks, through Qt's meta-object system, that the designable
 * fields of its behaviours have been given values. The two helpers call each other, so a template
 * held in a field of another is inspected as well. A second test makes copies from templates that
 * were asked to compile ahead, first at once and then after a wait.
 */
#include "tests/support/Fixtures.h"

#include <QElapsedTimer>
#include <QMetaProperty>

namespace {

struct TemplatesTest : StageTest {
    /// Also goes through the templates that this one holds.
    void check(const Template& source, const QString& where)
    {
        QQuickItem* item = nullptr;
        ASSERT_NO_THROW(item = source.prototype()) << where.toStdString();
        for (const Behaviour* behaviour : Scene::findAllInChildren<Behaviour>(item, Scene::Search::WithInactive))
            checkFields(*behaviour, where);
    }

    void checkFields(const Behaviour& behaviour, const QString& where)
    {
        const QMetaObject* type = behaviour.metaObject();
        // Starts past the properties of Behaviour and its bases, so only those that derived types
        // add are looked at.
        for (int i = Behaviour::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            const QMetaProperty field = type->property(i);
            const QVariant value = field.read(&behaviour);
            const QString name = QString("%1: %2::%3").arg(where, type->className(), field.name());
            const bool isPointer = field.metaType().flags().testFlag(QMetaType::PointerToQObject);
            // A null object pointer still makes a valid QVariant, so pointers are judged by their
            // value and other types by validity.
            const bool isUnset = isPointer ? !value.value<QObject*>() : !value.isValid();
            // A property declared with DESIGNABLE false may stay unset.
            if (isUnset && field.isDesignable())
                ADD_FAILURE() << name.toStdString() << " is not wired";
            // The cast gives null for an unset field, which ends the descent here. Passing the
            // full name on makes a failure deep inside tell the route to it.
            if (auto* inner = qobject_cast<QQmlComponent*>(value.value<QObject*>()))
                check(Template(inner), name);
        }
    }
};

} // namespace

TEST_F(TemplatesTest, EveryTemplateLoadsCleanlyAndIsFullyWired)
{
    // With no names the loop below would pass without having checked anything.
    ASSERT_FALSE(Template::builtInNames().empty());
    for (const QString& name : Template::builtInNames())
        check(Template::find(name), name);
    frames(2);
}

TEST_F(TemplatesTest, ATemplateCompiledAheadIsMadeLikeAnyOther)
{
    // Inactive, so that what the copies hold does not start without the managers of a scene.
    QQuickItem* shelf = show("Item { visible: false }");
    const auto make = [&](const Template& source) {
        QQuickItem* made = nullptr;
        EXPECT_NO_THROW(made = source.instantiate(shelf)) << source.name().toStdString();
        EXPECT_TRUE(made && made->objectName() == source.name());
    };
    // At once, while the loader thread may still be compiling them.
    for (const QString name : {"tournament_center", "Popups/popup_daily_bonus"}) {
        const Template source = Template::find(name);
        source.compileAhead();
        // Asking twice, while the first compilation may still be running, must make no difference
        // to the copy.
        source.compileAhead();
        make(source);
    }
    // And once it has had the time to finish.
    const Template later = Template::find("lobby_banner");
    later.compileAhead();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300)
        idle();
    make(later);
}
