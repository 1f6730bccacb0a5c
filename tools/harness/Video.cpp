/*
 * Tells whether an image shows a moving picture, and what colour stands near its top. A glimpse
 * reduces the current sprite to a hash and one pixel; it is taken in this process, or in another
 * one by running the glimpse command there and parsing its printed line. Waiting repeats such
 * glimpses in real time and counts the different hashes.
 */
#include "tools/harness/Video.h"

#include "engine/widgets/Image.h"
#include "tools/harness/Commands.h"
#include "tools/harness/Journey.h"
#include "tools/harness/OtherProcess.h"

VideoGlimpse glimpse(const Stage& stage, const QString& name)
{
    // The cast gives null for an item of another type too, so that case and an image without a
    // sprite both yield an empty fingerprint and an invalid colour.
    const auto* image = qobject_cast<Image*>(stage.find(name));
    if (!image || !image->sprite())
        return {};
    const QImage picture = image->sprite().render(image->sprite().size());
    const QRectF onScreen = image->mapRectToScene(image->boundingRect());
    // The point is chosen on the screen and mapped back into the item, which undoes turns and
    // mirroring. A rectangle 200 high with its top at 100 is sampled at height 110.
    const QPointF point = image->mapFromScene({onScreen.center().x(), onScreen.top() + onScreen.height() * 0.05});
    // The point is in item units and the picture in pixels: x 50 in an item 100 wide reads column
    // 200 of a picture 400 wide.
    return {QString::number(qHashBits(picture.constBits(), picture.sizeInBytes()), 16),
            picture.pixelColor(int(point.x() / image->width() * picture.width()),
                               int(point.y() / image->height() * picture.height()))};
}

VideoGlimpse glimpse(OtherProcess& other, const QString& image)
{
    // The reply must keep the form that the glimpse command prints, fingerprint, space, colour. An
    // empty reply gives an empty fingerprint and an invalid colour.
    const QString words = other.run("glimpse " + image);
    return {words.section(' ', 0, 0), QColor(words.section(' ', 1))};
}

VideoGlimpse waitForMovingPicture(Stage& stage, const std::function<VideoGlimpse()>& look)
{
    constexpr int enoughPictures = 4;
    // A set, so a frame seen twice counts once and a still image never reaches the four that are
    // needed.
    QSet<QString> seen;
    VideoGlimpse last;
    stage.waitInRealTime("a moving picture", [&] {
        last = look();
        if (!last.fingerprint.isEmpty())
            seen.insert(last.fingerprint);
        return seen.size() >= enoughPictures;
    });
    return last;
}

VideoGlimpse waitForMovingPicture(Stage& stage, const QString& image)
{
    return waitForMovingPicture(stage, [&] { return glimpse(stage, image); });
}

bool isAlike(const QColor& one, const QColor& other)
{
    constexpr int tolerance = 60;
    // The differences of the three channels are summed: (200, 100, 50) and (180, 110, 70) are 50
    // apart and alike, while 20 in each channel makes 60 and is not.
    const int distance =
        std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) + std::abs(one.blue() - other.blue());
    // Invalid colours have zero channels, so without these checks two of them would pass as equal.
    return one.isValid() && other.isValid() && distance < tolerance;
}

DRIVE_COMMAND(idle, "", "runs a frame in which no game time passes")
{
    journey.idle();
    return {};
}

DRIVE_COMMAND(glimpse, "NAME", "prints a fingerprint of the image's picture, and the colour at its top")
{
    const VideoGlimpse seen = glimpse(journey, words[0]);
    return seen.fingerprint.isEmpty() ? QString() : seen.fingerprint + ' ' + seen.top.name();
}

DRIVE_COMMAND(watch, "NAME", "waits in real time until the image shows a moving picture")
{
    waitForMovingPicture(journey, words[0]);
    return {};
}
