/*
 * Builds a zip in memory with libzip and returns its bytes. Entries are added in the map's key
 * order with a fixed date, which keeps the output repeatable. Closing the archive writes it into a
 * memory source, which is then read back.
 */
#include "tools/packer/Packer.h"

#include <zip.h>

namespace packer {
namespace {

void check(bool succeeded, const char* step)
{
    if (!succeeded)
        throw std::runtime_error(std::string("cannot ") + step + " a zip");
}

void add(zip_t* archive, const QString& path, const QByteArray& content)
{
    // The final 0 leaves the buffer with the caller, and libzip reads it when the archive is
    // closed. The content must therefore live until zip_close.
    zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    // Adding takes over the source when it succeeds; after a failure it still has to be freed
    // here.
    if (index < 0)
        zip_source_free(source);
    check(index >= 0, "add to");

    // A zip keeps local time, so this is 1 January 1980 in every zone.
    constexpr zip_uint16_t k_FirstDate = 1 << 5 | 1;
    // The date packs day 1 into the low bits, month 1 from bit 5 and years since 1980 above them,
    // giving 33. The current time would change the bytes on each run.
    zip_file_set_dostime(archive, index, 0, k_FirstDate, 0);
    // PNG data is already compressed, so deflating it again would gain little.
    if (path.endsWith(".png"))
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
}

QByteArray contentOf(zip_source_t* source)
{
    zip_stat_t about;
    check(zip_source_stat(source, &about) == 0 && zip_source_open(source) == 0, "read back");
    QByteArray bytes(static_cast<qsizetype>(about.size), Qt::Uninitialized);
    const zip_int64_t count = zip_source_read(source, bytes.data(), about.size);
    zip_source_close(source);
    // A failed read gives -1 and a short one a smaller count; both differ from the size and throw.
    check(count == bytes.size(), "read back");
    return bytes;
}

} // namespace

QByteArray zipOf(const Files& files)
{
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    check(archive != nullptr, "begin");
    // The opened archive owns one reference to the source and drops it on closing. This second
    // one, which the unique_ptr frees, keeps the bytes readable afterwards. It is taken after the
    // check because a failed open leaves the source with its caller.
    zip_source_keep(memory.get());

    for (auto file = files.begin(); file != files.end(); ++file)
        add(archive.get(), file.key(), file.value());
    check(zip_close(archive.get()) == 0, "finish");
    // A successful close has freed the archive, so the deleter must not discard it again. After a
    // failed close the check throws first, and the deleter still does its work.
    std::ignore = archive.release();
    return contentOf(memory.get());
}

} // namespace packer
