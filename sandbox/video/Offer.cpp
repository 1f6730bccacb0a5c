/*
 * Checks a client's session description for VP8, takes its payload type and strips its candidate
 * lines.
 */
#include "sandbox/video/Offer.h"

#include <QRegularExpression>

namespace sandbox {

std::optional<Offer> Offer::parse(const QByteArray& text)
{
    constexpr qsizetype kLongestOffer = 64 << 10;
    // The alternatives cover 0 to 99, 100 to 119 and 120 to 127, so 96 is captured and 128 matches
    // nothing.
    static const QRegularExpression vp8(R"(^a=rtpmap:(\d{1,2}|1[01]\d|12[0-7]) VP8/90000)",
                                        QRegularExpression::MultilineOption |
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression candidates(R"(^a=(candidate:|end-of-candidates).*\n?)",
                                               QRegularExpression::MultilineOption);

    // Measured in bytes before decoding, so an oversized body costs no search.
    if (text.size() > kLongestOffer)
        return std::nullopt;
    QString sdp = QString::fromUtf8(text);
    const QRegularExpressionMatch codec = vp8.match(sdp);
    if (!codec.hasMatch())
        return std::nullopt;
    const int payloadType = codec.captured(1).toInt();
    return Offer{sdp.remove(candidates), payloadType};
}

} // namespace sandbox
