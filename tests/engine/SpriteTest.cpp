#include "engine/scene/Sprite.h"
#include "engine/app/Application.h"

#include <QBuffer>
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

// Pictures that come as bytes are told apart by their signature and read as such.
TEST(Sprite, EncodedPicturesAreReadByTheirSignature)
{
    QImage original(24, 16, QImage::Format_RGB32);
    original.fill(QColor(200, 40, 90));
    for (const char* format : {"png", "jpeg"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && original.save(&buffer, format));
        const Sprite sprite = Sprite::fromBytes(bytes);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite.size(), original.size());
        const QColor shown = sprite.render(original.size()).pixelColor(12, 8);
        EXPECT_NEAR(shown.red(), 200, 4);
        EXPECT_NEAR(shown.green(), 40, 4);
        EXPECT_NEAR(shown.blue(), 90, 4);
    }
    EXPECT_FALSE(Sprite::fromBytes("GIF89a and more"));
    EXPECT_FALSE(Sprite::fromBytes("\x89PNG but cut short"));
}
