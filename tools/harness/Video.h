// Looking at video on the screen, which flows in real time.
#pragma once

#include <QColor>
#include <QString>

#include <functional>

class OtherProcess;
class Stage;

/// What an image shows at one moment.
struct VideoGlimpse {
    /// Of the pixels; empty when it shows no picture.
    QString fingerprint;
    /// Near the top of the picture as it stands on the screen, after any turn and mirroring. The test camera has its
    /// wall there.
    QColor top;
};

VideoGlimpse glimpse(const Stage& stage, const QString& image);
VideoGlimpse glimpse(OtherProcess& other, const QString& image);

/// Waits, while the clock stands still, until `look` has given several different pictures. Gives the last.
VideoGlimpse waitForMovingPicture(Stage& stage, const std::function<VideoGlimpse()>& look);
VideoGlimpse waitForMovingPicture(Stage& stage, const QString& image);

/// Equal but for what compression changes.
bool isAlike(const QColor& one, const QColor& other);
