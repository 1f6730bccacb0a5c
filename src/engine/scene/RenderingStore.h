#pragma once

#include <QImage>
#include <QThreadPool>

#include <atomic>

/// Renderings of built-in drawings, kept in a folder between runs, so that a screen seen before is not drawn again
/// from its shapes. A rendering is found by what it was made from: the drawing's bytes and the size in pixels; and
/// each build of the program keeps its own, since another may draw the same shapes differently. A file that is
/// damaged, cut short or of another kind is passed over, and replaced by the next rendering.
class RenderingStore {
public:
    /// Clears out what other builds left, and the oldest renderings when there are too many, in the background.
    explicit RenderingStore(const QString& folder);
    /// Waits for the renderings that are still being written.
    ~RenderingStore();
    RenderingStore(const RenderingStore&) = delete;
    RenderingStore& operator=(const RenderingStore&) = delete;

    /// Names the program and its build, since another build may render the same drawing differently, with other
    /// code or another Qt. Programs that share a folder keep apart by it, so that none takes the others' work for
    /// stale.
    static QString buildStamp();
    /// What tells one drawing's rendering at one size from every other's.
    static QByteArray keyOf(const QByteArray& drawing, QSize pixels);

    /// The rendering kept under `key`, or a null image.
    QImage read(const QByteArray& key, QSize pixels);
    /// Keeps it, in the background.
    void write(const QByteArray& key, const QImage& image);
    /// The pixels handed to `write` and not written yet.
    qint64 pendingBytes() const { return m_pendingBytes; }
    /// Until the writing that has begun is done.
    void wait();

    /// Where this build's renderings lie.
    QString folder() const { return m_folder; }

private:
    QString pathOf(const QByteArray& key) const;

    QString m_folder;
    /// One thread, so that writing and pruning never race each other, and never take much from the frames.
    QThreadPool m_writer;
    /// A folder that cannot be written to is not tried again in this run.
    std::atomic<bool> m_unwritable = false;
    std::atomic<qint64> m_pendingBytes = 0;
};
