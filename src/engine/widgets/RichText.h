#pragma once

#include "engine/base/List.h"
#include "engine/scene/Sprite.h"

#include <QColor>

/// A label's text with its tags taken out and turned into styled runs.
struct RichText {
    /// Stands in the text for an inline sprite.
    static constexpr QChar k_SpriteMark = u'M';

    struct Run {
        int start = 0;
        int length = 0;
        /// Invalid for the label's own.
        QColor color;
        /// Relative to the label's size.
        qreal scale = 1;
        bool bold = false;
        Sprite sprite;
    };

    QString text;
    List<Run> runs;

    /// `labelSize` gives `<size=40>` its meaning. What is not a known tag stays text.
    static RichText parse(const QString& source, qreal labelSize);
    static RichText plain(const QString& source);

    QString withoutSprites() const;
};
