#pragma once

#include <QString>

#include <optional>

namespace sandbox {

/// What the relay reads of a client's session description before it answers.
struct Offer {
    /// Without its candidates. The relay learns the client's address from its checks, so it never has to look up a
    /// name, or send to an address that it was merely told.
    QString sdp;
    /// The number that the offer gives to VP8.
    int payloadType = 0;

    /// None unless the text offers VP8 video.
    static std::optional<Offer> parse(const QByteArray& text);
};

} // namespace sandbox
