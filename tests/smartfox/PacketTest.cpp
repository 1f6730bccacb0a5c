/*
 * Tests the framing of messages in both directions: recorded packets survive reading and writing,
 * a stream gives the same messages however it is cut, and bad input raises a ProtocolError that
 * names the reason. readAll() feeds a PacketReader piece by piece, while framed() builds packets
 * by hand that pack() would not produce.
 */
#include "smartfox/Packet.h"
#include "tests/smartfox/Recording.h"

#include <QtEndian>
#include <gmock/gmock.h>

namespace smartfox {
namespace {

// The piece size must be above zero, or the loop would not advance. next() is repeated because one
// piece may complete several packets.
std::vector<Message> readAll(const QByteArray& stream, qsizetype pieceSize)
{
    PacketReader reader;
    std::vector<Message> messages;
    for (qsizetype at = 0; at < stream.size(); at += pieceSize) {
        reader.append(stream.mid(at, pieceSize));
        while (auto message = reader.next())
            messages.push_back(*message);
    }
    return messages;
}

// Uses the long header: flag 0x08 and a 32-bit big-endian length. Flags 0x80 with a 3-byte body
// give 88 00 00 00 03 and then the body.
QByteArray framed(char flags, const QByteArray& body)
{
    QByteArray header(5, char(flags | 0x08));
    qToBigEndian(quint32(body.size()), header.data() + 1);
    return header + body;
}

TEST(SmartFoxPacket, RecordedPacketsAreReadAndWrittenBackEqual)
{
    for (const auto& packet : recording::kPackets) {
        SCOPED_TRACE(packet.meaning);
        const QByteArray bytes = QByteArray::fromHex(packet.hex);
        const Message message = readAll(bytes, bytes.size()).at(0);
        const bool isCompressed = bytes[0] & 0x20;
        // A threshold of 0 forces compression, so the rewritten packet takes the same form as the
        // recorded one.
        const QByteArray written = pack(message, isCompressed ? 0 : kNeverCompress);

        // Two builds of zlib need not compress alike.
        if (isCompressed)
            EXPECT_TRUE(written[0] == bytes[0] && readAll(written, 1).at(0) == message);
        else
            EXPECT_EQ(written.toHex().toStdString(), packet.hex);
    }
}

TEST(SmartFoxPacket, AStreamMayBeCutAnywhere)
{
    const Message longOne{Action::Extension, {{"bytes", QByteArray(70000, 'x')}}};
    QByteArray stream = pack(longOne);
    // 70000 bytes exceed a 16-bit length, so the header must switch to the 32-bit one, 0x80 |
    // 0x08.
    EXPECT_EQ(quint8(stream[0]), 0x88);
    for (const auto& packet : recording::kPackets)
        stream += QByteArray::fromHex(packet.hex);

    const auto whole = readAll(stream, stream.size());
    ASSERT_EQ(whole.size(), std::size(recording::kPackets) + 1);
    EXPECT_TRUE(whole.front() == longOne);
    // Pieces of one or two bytes also cut through the headers and their lengths.
    for (const int pieceSize : {1, 2, 7, 100, 4096})
        EXPECT_TRUE(readAll(stream, pieceSize) == whole) << pieceSize;
}

TEST(SmartFoxPacket, BadInputIsRefusedWithItsReason)
{
    const auto hex = [](const char* digits) { return QByteArray::fromHex(digits); };
    const auto holding = [&](const QByteArray& value) { return framed('\x80', hex("120001000176") + value); };
    // Drops the flag byte and the 16-bit length, which leaves the bare body.
    const QByteArray ping = pack({Action::Ping, {}}).mid(3);
    // qCompress() puts a 4-byte size before the zlib data, which mid(4) removes because the packet
    // format has none. Lengths such as 7fffffff must be checked against the bytes present before
    // anything is allocated or read.
    const std::pair<QByteArray, const char*> cases[] = {
        {"GET / HTTP/1.1", "not a packet"},
        {hex("c0"), "encrypted"},
        {hex("88ffffffff"), "too large"},
        {framed('\xa0', qCompress(QByteArray(kMaxBodySize + 1, 0)).mid(4)), "too large once decompressed"},
        {framed('\xa0', qCompress(ping).mid(4).chopped(6)), "damaged"},
        {framed('\xa0', ""), "damaged"},
        {holding(hex("110001").repeated(100000)), "nested too deeply"},
        {holding(hex("13")), "unknown value type 19"},
        {holding(hex("0affffffff")), "past the end"},
        {holding(hex("147fffffff61")), "past the end"},
        {holding(hex("0dffff00")), "past the end"},
        {hex("800000"), "past the end"},
        {framed('\x80', hex("0400000001")), "not an object"},
        {framed('\x80', ping + 'x'), "bytes follow"},
        {holding(hex("00")), "not a message"},
    };
    for (const auto& badCase : cases) {
        EXPECT_THAT([&] { readAll(badCase.first, badCase.first.size()); },
                    testing::ThrowsMessage<ProtocolError>(testing::HasSubstr(badCase.second)));
    }
}

} // namespace
} // namespace smartfox
