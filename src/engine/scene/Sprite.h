#pragma once

#include <QImage>
#include <QString>

#include <memory>

/// A picture, or none. It is cheap to copy. Templates name one by its `id`.
class Sprite {
public:
    Sprite() = default;
    /// The built-in picture assets/pictures/`id`.svg (or .png), or the living picture with that `id`.
    /// An empty id gives none; so does an unknown one, which is reported as a defect.
    explicit Sprite(const QString& id);
    static bool exists(const QString& id);

    static Sprite fromImage(const QImage& image, const QString& name = {});
    /// Decodes PNG or JPEG from outside. Anything else, or a picture of an absurd size, gives none.
    static Sprite fromBytes(const QByteArray& bytes, const QString& name = {});
    static Sprite fromFile(const QString& path);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// For a picture that is not built in, the id holds only as long as some copy of the sprite lives.
    QString id() const;
    /// The file's base name, or the name it was made with.
    QString name() const;
    QSize size() const;
    /// Whether it is made of shapes rather than pixels.
    bool isDrawing() const;
    /// The picture at `pixels`; drawings are rendered sharp at any size, and kept for a while.
    QImage render(QSize pixels) const;
    /// The same, for a caller that keeps the picture itself, as a texture: a kept rendering serves, but a new one is
    /// not kept.
    QImage renderOnce(QSize pixels) const;

    /// Drops the kept renderings.
    static void releaseUnused();
    /// Keeps the renderings of built-in drawings in `folder` too, for the next run; an empty one keeps them in memory
    /// only. Waits for what is still being written to the folder before.
    static void keepRenderingsIn(const QString& folder);

    struct Data;

private:
    QImage rendering(QSize pixels, bool keep) const;

    std::shared_ptr<Data> m_data;
};
