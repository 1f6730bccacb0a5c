// Templates compiled to byte code when the app is built: every one of the module's is there, and none is handed to
// the engine once its source has changed.
#include "engine/scene/CompiledTemplates.h"
#include "engine/app/Application.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray sha1Of(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

} // namespace

TEST(CompiledTemplatesTest, EveryTemplateOfTheModuleIsCompiledFromTheSourceThatTheResourcesHold)
{
    Application::loadResources();
    int templates = 0;
    for (QDirIterator it(":/qml/Vantry", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next().mid(1);
        EXPECT_NE(CompiledTemplates::find(QUrl("qrc:" + path)), nullptr) << path.toStdString();
        ++templates;
    }
    EXPECT_GT(templates, 100);
}

TEST(CompiledTemplatesTest, AChangedSourceIsCompiledRatherThanItsOldByteCodeUsed)
{
    Application::loadResources();
    const QString source = "/strings.tsv";
    EXPECT_TRUE(CompiledTemplates::sourceMatches(source, sha1Of(":" + source)));
    EXPECT_FALSE(CompiledTemplates::sourceMatches(source, QByteArray(40, '0')));
    EXPECT_FALSE(CompiledTemplates::sourceMatches("/qml/Vantry/Missing.qml", sha1Of(":" + source)));

    // Byte code made from another version of the file than the resources now hold.
    static const unsigned char unit[16] = {};
    CompiledTemplates::add("/strings.tsv", "da39a3ee5e6b4b0d3255bfef95601890afd80709", unit, nullptr);
    EXPECT_EQ(CompiledTemplates::find(QUrl("qrc:/strings.tsv")), nullptr);
    EXPECT_EQ(CompiledTemplates::find(QUrl("qrc:/qml/Vantry/Missing.qml")), nullptr);
    EXPECT_EQ(CompiledTemplates::find(QUrl::fromLocalFile("/qml/Vantry/lobby/BallHeap.qml")), nullptr);
}
