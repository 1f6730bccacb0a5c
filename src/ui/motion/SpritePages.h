// Lists of pictures and pages that templates declare for behaviours to read.
#pragma once

#include "engine/scene/Wiring.h"

/// The frames of a `FrameAnimation`.
class SpritePages : public QObject {
    Q_OBJECT

public:
    WIRED(List<Sprite>, m_Pages);
};

/// The frames of an animated chat emotion.
class EmotionAsset : public SpritePages {
    Q_OBJECT

public:
    /// Seconds between two frames.
    WIRED(float, m_Interval) = 0;
};

class InfoPage : public QObject {
    Q_OBJECT

public:
    WIRED(QString, m_LocalizationKeyTitle);
    WIRED(Template, m_Page);
};

class InfoPages : public QObject {
    Q_OBJECT

public:
    WIRED(List<InfoPage*>, m_Pages);
};
