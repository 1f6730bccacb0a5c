// Feeds arbitrary bytes to everything that reads a server's stream. Built and run by the script beside it.
#include "smartfox/Packet.h"
#include "smartfox/ZoneState.h"
#include "tests/smartfox/Recording.h"

#include <QFile>
#include <cstdlib>

using namespace smartfox;

namespace {

constexpr int kBodyLimit = 1 << 16;

/// Compared as bytes, because a NaN equals nothing.
void checkRoundTrip(const Object& object)
{
    QByteArray bytes;
    try {
        bytes = encode(object);
    } catch (const ProtocolError&) {
        return; // bad UTF-8 grows when it is mended, and may no longer fit
    }
    if (encode(decode(bytes)) != bytes)
        std::abort();
    object.toJson();
}

void readAsStream(QByteArrayView bytes)
{
    PacketReader reader(kBodyLimit);
    ZoneState state;
    const qsizetype cut = bytes.isEmpty() ? 0 : quint8(bytes.back()) % bytes.size();
    for (const QByteArrayView piece : {bytes.first(cut), bytes.sliced(cut)}) {
        reader.append(piece);
        while (const auto message = reader.next()) {
            checkRoundTrip(message->params);
            state.apply(*message);
        }
    }
}

void writeSeed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QFile::WriteOnly))
        file.write(bytes);
}

} // namespace

/// Seeds the corpus, the first argument, with each recorded packet and with the server's whole stream.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    const QString corpus = *count > 1 ? (*arguments)[1] : "";
    QByteArray stream;
    int number = 0;
    for (const auto& packet : recording::kPackets) {
        writeSeed(corpus + "/seed" + QString::number(++number), QByteArray::fromHex(packet.hex));
        if (packet.sender == recording::FromServer)
            stream += QByteArray::fromHex(packet.hex);
    }
    writeSeed(corpus + "/stream", stream);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        readAsStream(bytes);
    } catch (const ProtocolError&) {
    } catch (const DataError&) {
    }

    // As a bare body too, where a mutation need not keep a length right.
    std::optional<Object> body;
    try {
        body = decode(bytes);
    } catch (const ProtocolError&) {
        return 0;
    }
    checkRoundTrip(*body);
    return 0;
}
