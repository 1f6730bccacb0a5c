// The messages of the protocol and the packets that frame them on a TCP stream.
#pragma once

#include "smartfox/Codec.h"

#include <limits>
#include <optional>

namespace smartfox {

enum class Action : qint16 {
    Handshake = 0,
    Login = 1,
    Logout = 2,
    JoinRoom = 4,
    RoomAdded = 6,
    PublicMessage = 7,
    RoomVariables = 11,
    UserVariables = 12,
    Extension = 13,
    LeaveRoom = 14,
    Ping = 29,
    UserEntered = 1000,
    UserCount = 1001,
    UserGone = 1002,
    RoomRemoved = 1003,
    UserLeft = 1004,
    Disconnecting = 1005,
};

struct Message {
    Action action = Action::Ping;
    Object params;

    bool operator==(const Message&) const = default;
};

constexpr int kNeverCompress = std::numeric_limits<int>::max();
/// The largest body that is read, before or after decompression.
constexpr int kMaxBodySize = 4 << 20;

/// A body longer than `compressAbove` is compressed. Throws ProtocolError for a value that the wire cannot carry.
QByteArray pack(const Message& message, int compressAbove = kNeverCompress);

/// Collects a stream's bytes, however they are cut, and gives back its messages.
class PacketReader {
public:
    explicit PacketReader(int maxBodySize = kMaxBodySize) : m_maxBodySize(maxBodySize) {}

    void append(QByteArrayView bytes);
    /// Nothing while the next packet is incomplete. Throws ProtocolError, after which the stream is of no use.
    std::optional<Message> next();

private:
    int m_maxBodySize;
    QByteArray m_buffer;
    qsizetype m_consumed = 0;
};

} // namespace smartfox
