#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

/// The sizes of labels' texts, kept in memory and, where a folder is given, between runs, with their pictures: laying
/// a text out and drawing its letters are the dearest parts of making a label, and the same texts come back in the
/// same styles on every screen and at every start. What is kept belongs to this build and to the fonts installed; a
/// file of another build, of other fonts, or damaged, is passed over and replaced.
namespace LabelStore {

/// All that a text's measure depends on, with the width it wraps at (0 for none).
struct Key {
    QString text;
    QString family;
    int weight = 0;
    qreal size = 0;
    qreal lineHeight = 0;
    qreal width = 0;
    bool plain = false;
    bool wrap = false;
    bool capitals = false;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed = 0);

/// The size kept for `key`, or the one that `layOut` gives, which is kept from then on.
QSizeF measured(const Key& key, const std::function<QSizeF()>& layOut);

/// A label's picture, and where it goes in the label.
struct Picture {
    QImage image;
    QRectF place;
};

/// The picture kept between runs for a label of these `facts` (all that its picture depends on), or the one that
/// `draw` makes, which is kept from then on. Only where a folder is given: in one run, a label draws once.
Picture drawn(const QByteArray& facts, const std::function<Picture()>& draw);

/// Reads what the folder keeps, and writes there what is measured from then on, in the background; an empty folder
/// keeps measures in memory only. Waits for what is being written to the folder before.
void keepIn(const QString& folder);

/// How many measures are kept now.
qsizetype count();
/// Until the pictures that are being written are in the folder.
void wait();

} // namespace LabelStore
