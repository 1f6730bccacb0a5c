/*
 * Opens a zip held in memory with libzip and hands out single files as bytes. Opening checks the
 * entry count, the paths and the declared sizes before a reader is returned, and reading then
 * holds each file to its declared size.
 */
#include "engine/bundles/ZipReader.h"

#include <zip.h>

namespace {

constexpr zip_int64_t k_MostFiles = 4096;
constexpr zip_uint64_t k_LargestFile = 32 << 20;
constexpr zip_uint64_t k_LargestTotal = 256 << 20;

bool staysInside(const QByteArray& path)
{
    // Only a whole ".." segment is refused: "a/../b" fails, "a..b/c" passes.
    return !path.startsWith('/') && !path.contains('\\') && !path.split('/').contains("..");
}

} // namespace

std::unique_ptr<ZipReader> ZipReader::open(QByteArray bytes)
{
    auto reader = std::make_unique<ZipReader>(std::move(bytes));
    return reader->m_archive && reader->isWithinBounds() ? std::move(reader) : nullptr;
}

ZipReader::ZipReader(QByteArray bytes) : m_bytes(std::move(bytes))
{
    // The 0 leaves the buffer with m_bytes, which libzip reads in place, so the bytes must outlive
    // the archive.
    zip_source_t* source = zip_source_buffer_create(m_bytes.constData(), m_bytes.size(), 0, nullptr);
    m_archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // A failed open does not take over the source, so it is freed here.
    if (!m_archive)
        zip_source_free(source);
}

ZipReader::~ZipReader()
{
    zip_discard(m_archive);
}

bool ZipReader::isWithinBounds() const
{
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    zip_uint64_t total = 0;
    // With too many entries the loop is skipped and the last line answers false. The sum cannot
    // overflow: 4096 files of 32 MiB make 128 GiB.
    for (zip_int64_t index = 0; index < count && count <= k_MostFiles; ++index) {
        zip_stat_t file;
        if (zip_stat_index(m_archive, index, 0, &file) != 0 || file.size > k_LargestFile || !staysInside(file.name))
            return false;
        total += file.size;
    }
    return count <= k_MostFiles && total <= k_LargestTotal;
}

std::optional<QByteArray> ZipReader::read(const QString& path) const
{
    zip_stat_t about;
    if (zip_stat(m_archive, path.toUtf8().constData(), 0, &about) != 0)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(m_archive, about.index, 0),
                                                                 zip_fclose);
    const auto size = static_cast<qsizetype>(about.size);
    QByteArray content(size, Qt::Uninitialized);
    // Reading on to the end is what checks the sum, and finds a file that is longer than it claims.
    char beyond = 0;
    // At the end of a sound file the extra read gives 0; a byte more gives 1 and a wrong checksum
    // -1, and both are refused.
    if (!file || zip_fread(file.get(), content.data(), size) != size || zip_fread(file.get(), &beyond, 1) != 0)
        return std::nullopt;
    return content;
}
