/*
 * Writes and reads small binary record streams by composing and matching exact bytes. Serialize
 * joins the header, the class declaration, a text record with the product's fields as JSON and an
 * end mark, then encodes the whole in Base64. Deserialize undoes the Base64 and lets a Reader
 * demand the same bytes in the same order. Both directions share productClass, so a change there
 * makes products stored earlier unreadable. readText takes a raw stream, without Base64.
 */
#include "core/storage/StoredRecord.h"

#include "backend/contents/ProductVO.h"
#include "core/diagnostics/QA.h"
#include "engine/base/Error.h"

#include <QtEndian>

namespace {

// The byte that opens each record. The values are part of the stored format.
enum Record : char { Header = 0, ClassWithTypes = 5, Text = 6, Null = 10, End = 11, Library = 12 };

QByteArray byte(char value)
{
    return QByteArray(1, value);
}

QByteArray int32(qint32 value)
{
    QByteArray bytes(sizeof value, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// The length comes first, seven bits to a byte.
QByteArray prefixed(const QByteArray& utf8)
{
    QByteArray bytes;
    qsizetype length = utf8.size();
    // The lowest seven bits go first, and the high bit says that more follow: a length of 300
    // becomes the bytes AC 02.
    for (; length >= 0x80; length >>= 7)
        bytes += static_cast<char>(length | 0x80);
    return bytes + static_cast<char>(length) + utf8;
}

QByteArray header()
{
    // The first number is the root object's id and has to equal k_ObjectId in productClass. Reader
    // skips the first two numbers and checks only the last two.
    return byte(Header) + int32(1) + int32(-1) + int32(1) + int32(0);
}

/// Declares the product as a class with one text member, which holds its fields as JSON.
QByteArray productClass()
{
    constexpr qint32 k_ObjectId = 1;
    constexpr qint32 k_LibraryId = 2;
    constexpr qint32 k_MemberCount = 1;
    constexpr char k_TextMember = 1;
    return byte(Library) + int32(k_LibraryId) + prefixed("VantryBingo") + byte(ClassWithTypes) + int32(k_ObjectId) +
           prefixed("ProductVO") + int32(k_MemberCount) + prefixed("fields") + byte(k_TextMember) + int32(k_LibraryId);
}

/// Walks a stream from behind its header, and throws rather than read past its end.
class Reader {
public:
    explicit Reader(const QByteArray& stream) : m_stream(stream)
    {
        require(byte(Header));
        take(2 * sizeof(qint32));
        require(int32(1) + int32(0));
    }

    // The position moves only on a match, so a caller can try one record after another at the same
    // place. Near the end mid gives fewer bytes, which then do not match.
    bool accept(const QByteArray& expected)
    {
        if (m_stream.mid(m_offset, expected.size()) != expected)
            return false;
        m_offset += expected.size();
        return true;
    }

    void require(const QByteArray& expected)
    {
        if (!accept(expected))
            throw Error("The stream holds an unexpected record");
    }

    /// The rest of a text record, and the end of the stream.
    QByteArray lastText()
    {
        // The text's object id is skipped, as its value does not matter here.
        take(sizeof(qint32));
        const QByteArray text = take(length());
        require(byte(End));
        return text;
    }

private:
    QByteArray take(qint64 count)
    {
        if (count > m_stream.size() - m_offset)
            throw Error("The stream ends too early");
        m_offset += count;
        return m_stream.mid(m_offset - count, count);
    }

    // The reverse of prefixed: AC 02 gives 44 + (2 << 7) = 300. A fifth byte that still announces
    // another one is an error, which bounds the loop.
    qint64 length()
    {
        qint64 length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const char group = take(1).front();
            length |= qint64(group & 0x7f) << shift;
            if (!(group & 0x80))
                return length;
        }
        throw Error("The stream holds a bad length");
    }

    const QByteArray m_stream;
    qsizetype m_offset = 0;
};

std::shared_ptr<ProductVO> readProduct(const QByteArray& stream)
{
    Reader reader(stream);
    if (reader.accept(byte(End)) || reader.accept(byte(Null)))
        return nullptr;
    reader.require(productClass() + byte(Text));
    return ProductVO::fromRecord(Value::fromJson(reader.lastText()).value_or(Value()).asDict());
}

} // namespace

std::optional<QString> StoredRecord::readText(const QByteArray& stream)
{
    Reader reader(stream);
    if (!reader.accept(byte(Text)))
        return std::nullopt;
    return QString::fromUtf8(reader.lastText());
}

QByteArray Utils::Serialize(const ProductVO& product)
{
    // Differs from the object and library ids in productClass, as ids within a stream must not
    // clash.
    constexpr qint32 k_TextId = 3;
    try {
        const QByteArray fields = Value(product.toRecord()).toJson();
        return (header() + productClass() + byte(Text) + int32(k_TextId) + prefixed(fields) + byte(End)).toBase64();
    } catch (const std::exception& failure) {
        throw Error(QString("serialize failed: ") + failure.what());
    }
}

std::shared_ptr<ProductVO> Utils::Deserialize(const QByteArray& text)
{
    try {
        // fromBase64 skips characters outside its alphabet instead of failing, so damage shows up
        // only in the Reader's checks.
        return readProduct(QByteArray::fromBase64(text));
    } catch (const std::exception& failure) {
        QA::Log("error string: " + QString::fromLatin1(text));
        // Storage::LoadLastPurchaseProduct catches nothing but Error, so every standard exception
        // is turned into one.
        throw Error(QString("deserialize failed: ") + failure.what());
    }
}
