#include "engine/scene/Sprite.h"
#include "engine/app/Application.h"

#include <QDirIterator>
#include <QSvgRenderer>
#include <gtest/gtest.h>

// A drawing's size is read from its root alone, so that one shown from a kept rendering is never parsed whole.
TEST(Sprite, ABuiltInDrawingHasTheSizeThatItsShapesDeclare)
{
    Application::loadResources();
    int drawings = 0;
    for (QDirIterator it(":/pictures", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         ++drawings) {
        const QString path = it.next();
        const QString id = path.mid(QString(":/pictures/").size()).chopped(4);
        SCOPED_TRACE(id.toStdString());
        const Sprite sprite(id);
        EXPECT_TRUE(sprite.isDrawing());
        EXPECT_EQ(sprite.size(), QSvgRenderer(path).defaultSize());
    }
    EXPECT_GT(drawings, 100);
}
