/*
 * Frames messages as a flag byte, a big-endian length of two or four bytes, and an encoded body
 * that may be compressed. pack() builds such a frame, and PacketReader reverses it over a growing
 * buffer. append() adds bytes, and next() is called until it returns nothing, moving an offset
 * past each packet it takes.
 */
#include "smartfox/Packet.h"

#include <QScopeGuard>
#include <QtEndian>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace smartfox {
namespace {

constexpr quint8 kBinary = 0x80;
constexpr quint8 kEncrypted = 0x40;
constexpr quint8 kCompressed = 0x20;
constexpr quint8 kLongLength = 0x08;

constexpr qint8 kSystemController = 0;
constexpr qint8 kExtensionController = 1;

QByteArray deflated(const QByteArray& body)
{
    // qCompress puts four bytes of its own before the zlib stream.
    return qCompress(body).sliced(4);
}

QByteArray inflated(QByteArrayView body, int limit)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        throw ProtocolError("cannot start decompressing");
    const auto finish = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(body.data());
    stream.avail_in = uInt(body.size());

    QByteArray result;
    // Only the stream's end leaves the loop normally. Truncated input stops making progress, so
    // inflate() returns an error status and this throws.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw ProtocolError("the compressed body is damaged");
        result.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        // Checking after each chunk means that a small body which expands hugely is stopped at
        // most one chunk past the limit.
        if (result.size() > limit)
            throw ProtocolError("the body is too large once decompressed");
    }
    return result;
}

template <class Length> QByteArray header(quint8 flags, qsizetype length)
{
    // All bytes start as the flags, then the length overwrites those after the first. Flags 0x80
    // and length 300 give 80 01 2C for a quint16.
    QByteArray bytes(1 + sizeof(Length), char(flags));
    qToBigEndian(Length(length), bytes.data() + 1);
    return bytes;
}

void checkFlags(quint8 flags)
{
    if (!(flags & kBinary))
        throw ProtocolError("not a packet of this protocol");
    if (flags & kEncrypted)
        throw ProtocolError("encrypted packets are not supported");
}

Message toMessage(const Object& body)
{
    try {
        const int action = body.getInt("a");
        // Action is 16 bits wide, so without this check 65536 would wrap to 0 and pass for
        // Handshake.
        if (!std::in_range<qint16>(action))
            throw DataError("the action is out of range");
        const bool isExtension = body.getInt("c") == kExtensionController;
        // For the extension controller the action number is ignored once it has passed the range
        // check.
        return {isExtension ? Action::Extension : Action(action), body.getObject("p")};
    } catch (const DataError& error) {
        throw ProtocolError(std::string("not a message: ") + error.what());
    }
}

} // namespace

QByteArray pack(const Message& message, int compressAbove)
{
    const qint8 controller = message.action == Action::Extension ? kExtensionController : kSystemController;
    // The C++ types choose the wire types: the controller travels as a Byte and the action as a
    // Short.
    QByteArray body = encode({{"c", controller}, {"a", qint16(message.action)}, {"p", message.params}});
    quint8 flags = kBinary;
    if (body.size() > compressAbove) {
        body = deflated(body);
        flags |= kCompressed;
    }
    // The size is tested after compression, as the length describes the bytes sent: 65535 fits the
    // short header, 65536 needs the long one.
    if (std::in_range<quint16>(body.size()))
        return header<quint16>(flags, body.size()) + body;
    return header<quint32>(flags | kLongLength, body.size()) + body;
}

void PacketReader::append(QByteArrayView bytes)
{
    // Consumed bytes are dropped here and not in next(), so taking many packets from one buffer
    // does not shift it each time.
    m_buffer.remove(0, std::exchange(m_consumed, 0));
    m_buffer.append(bytes);
}

std::optional<Message> PacketReader::next()
{
    const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_consumed);
    if (rest.isEmpty())
        return {};
    const auto flags = quint8(rest.front());
    checkFlags(flags);

    const qsizetype headerSize = flags & kLongLength ? 5 : 3;
    if (rest.size() < headerSize)
        return {};
    const char* lengthBytes = rest.data() + 1;
    const qint64 length =
        flags & kLongLength ? qFromBigEndian<quint32>(lengthBytes) : qFromBigEndian<quint16>(lengthBytes);
    // An oversized length is refused from the header alone, before its body is collected.
    if (length > m_maxBodySize)
        throw ProtocolError("a packet of " + std::to_string(length) + " bytes is too large");
    // Nothing has been consumed yet, so the next call reads the same header again.
    if (rest.size() < headerSize + length)
        return {};

    m_consumed += headerSize + length;
    const QByteArrayView body = rest.sliced(headerSize, length);
    return toMessage(flags & kCompressed ? decode(inflated(body, m_maxBodySize)) : decode(body));
}

} // namespace smartfox
