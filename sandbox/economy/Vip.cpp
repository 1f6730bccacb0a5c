// The VIP club's other half: who may reach their contact, and the contact's card, drawn in each language.
#include "sandbox/economy/Vip.h"

#include "sandbox/Sandbox.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {
namespace {

// The codes are used in the cards' file names, and their positions choose the stripe colours, so
// reordering them recolours the cards.
const char* const kLanguages[] = {"pt", "en", "es", "fr", "ph", "it", "ptpt"};
constexpr int kCardWidth = 900;

/// The host, smiling, with the headset of someone who answers.
const char* const kHostPortrait = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 200">
  <defs>
    <radialGradient id="skin" cx="0.42" cy="0.38" r="0.7">
      <stop offset="0" stop-color="#ffe0c4"/><stop offset="1" stop-color="#e2a078"/>
    </radialGradient>
    <linearGradient id="hair" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#5a3322"/><stop offset="1" stop-color="#2e1810"/>
    </linearGradient>
    <linearGradient id="blazer" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#7a3cc4"/><stop offset="1" stop-color="#43177a"/>
    </linearGradient>
  </defs>
  <circle cx="100" cy="100" r="100" fill="#fff4d6"/>
  <path d="M46 96 C42 50 70 28 100 28 C132 28 160 50 154 100 C158 130 150 150 140 160 L60 160 C50 150 42 130 46 96 Z"
        fill="url(#hair)"/>
  <path d="M22 200 C26 160 60 146 100 146 C140 146 174 160 178 200 Z" fill="url(#blazer)"/>
  <path d="M84 146 L100 176 L116 146 Z" fill="#ffffff"/>
  <circle cx="100" cy="160" r="5" fill="#ffcf4a"/>
  <rect x="88" y="118" width="24" height="32" rx="10" fill="#d99470"/>
  <ellipse cx="100" cy="94" rx="36" ry="42" fill="url(#skin)"/>
  <path d="M62 88 C62 56 82 44 104 46 C126 48 140 62 138 84 C126 70 104 62 84 66 C74 70 66 78 62 88 Z" fill="url(#hair)"/>
  <path d="M78 86 Q86 80 94 86" stroke="#3a2014" stroke-width="3" fill="none" stroke-linecap="round"/>
  <path d="M106 86 Q114 80 122 86" stroke="#3a2014" stroke-width="3" fill="none" stroke-linecap="round"/>
  <ellipse cx="86" cy="96" rx="5" ry="6" fill="#2b1a12"/>
  <ellipse cx="114" cy="96" rx="5" ry="6" fill="#2b1a12"/>
  <circle cx="88" cy="94" r="1.8" fill="#ffffff"/>
  <circle cx="116" cy="94" r="1.8" fill="#ffffff"/>
  <ellipse cx="76" cy="110" rx="7" ry="4" fill="#ff8a8a" opacity="0.45"/>
  <ellipse cx="124" cy="110" rx="7" ry="4" fill="#ff8a8a" opacity="0.45"/>
  <path d="M99 100 Q97 108 101 110" stroke="#c98462" stroke-width="2.5" fill="none" stroke-linecap="round"/>
  <path d="M86 117 Q100 130 114 117 Q100 122 86 117 Z" fill="#c94c5a"/>
  <circle cx="64" cy="106" r="4" fill="#ffcf4a"/>
  <circle cx="136" cy="106" r="4" fill="#ffcf4a"/>
  <path d="M60 96 C58 52 142 52 140 96" stroke="#2a2a36" stroke-width="6" fill="none" stroke-linecap="round"/>
  <rect x="52" y="88" width="14" height="24" rx="6" fill="#2a2a36"/>
  <path d="M60 110 C62 124 74 130 86 128" stroke="#2a2a36" stroke-width="4" fill="none" stroke-linecap="round"/>
  <circle cx="88" cy="128" r="4" fill="#2a2a36"/>
</svg>)svg";

QString inLanguage(const Json& texts, const QString& language)
{
    // Falls back to the English text, and to an empty one if that is absent too.
    return texts.value(language.toStdString(), texts.value("en", std::string())).c_str();
}

/// Writes the text on one line in the box, in the largest size up to `font`'s that fits.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, QFont font, const QColor& color)
{
    // Shrinks by one pixel at a time and stops at 8, where a very long text may still be wider
    // than the box. The font must have its size in pixels: one set in points reports -1 and would
    // not shrink.
    while (font.pixelSize() > 8 && QFontMetricsF(font).horizontalAdvance(text) > box.width())
        font.setPixelSize(font.pixelSize() - 1);
    // The font was passed by value, so the shrinking doesn't carry over to the caller's next text.
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

/// A card of the fixture's height, so that a test can ask for one too small to show.
HttpResponse drawCard(Sandbox& sandbox, const HttpRequest& request)
{
    // Takes what lies between the last underscore and the following dot: "contact_ptpt.png" gives
    // "ptpt".
    const QString language = request.script.section('_', -1).section('.', 0, 0);
    const Json& vip = sandbox.fixtures().get("bonuses").at("vip");
    // An image of height 0 would be null and could not be painted on, so 1 is the least.
    const int height = std::max(vip.at("card_height").get<int>(), 1);
    QImage card(kCardWidth, height, QImage::Format_RGB32);
    QPainter painter(&card);
    QLinearGradient backdrop(0, 0, kCardWidth, height);
    backdrop.setColorAt(0, QColor(0x4a, 0x14, 0x8c));
    backdrop.setColorAt(1, QColor(0xc2, 0x18, 0x7a));
    painter.fillRect(card.rect(), backdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The host's portrait, in a gold ring.
    const QPointF middle(height * 0.5, height * 0.5);
    // Everything is laid out in proportion to the height. At 300, the middle is at 150, 150, the
    // gold disc has a radius of 108 and the portrait one of 97.2, which leaves a ring 10.8 wide.
    const qreal radius = height * 0.36;
    painter.setBrush(QColor(0xff, 0xd2, 0x4a));
    painter.drawEllipse(middle, radius, radius);
    const qreal inner = radius * 0.9;
    // The portrait's own background is a circle that touches the edges of its view box, so drawn
    // into this square it covers the disc evenly.
    QSvgRenderer(QByteArray(kHostPortrait))
        .render(&painter, QRectF(middle - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner)));

    // Who the host is, in the card's language.
    const qreal left = height * 1.0;
    // At a height of 300, the text starts at 300 and has 900 - 300 - 30 = 570 pixels.
    const qreal width = kCardWidth - left - height * 0.1;
    QFont name("Lato", -1, QFont::Black);
    // On a very low card the product truncates to 0, which is no valid pixel size, so it is kept
    // at 1 or more.
    name.setPixelSize(std::max(1, int(height * 0.17)));
    QFont line("Quicksand", -1, QFont::Bold);
    line.setPixelSize(std::max(1, int(height * 0.1)));
    drawFitted(painter, QRectF(left, height * 0.2, width, height * 0.22), inLanguage(vip.at("role"), language), line,
               QColor(0xff, 0xd2, 0x4a));
    drawFitted(painter, QRectF(left, height * 0.38, width, height * 0.24), vip.at("host").get<std::string>().c_str(),
               name, QColor(0xff, 0xf4, 0xd6));
    drawFitted(painter, QRectF(left, height * 0.6, width, height * 0.18), inLanguage(vip.at("hours"), language), line,
               QColor(0xff, 0xe6, 0xf2));
    // Each language has its own card; a stripe of its own shade tells them apart.
    const int index = int(std::ranges::find(kLanguages, language) - std::begin(kLanguages));
    // drawFitted left its text colour as the pen, which would outline the stripe.
    painter.setPen(Qt::NoPen);
    // Hues are 47 degrees apart: "pt" has 0, "en" 47 and "ptpt" 282. A language that isn't in the
    // list gets the index after the last, 7, and so 329.
    painter.setBrush(QColor::fromHsv((index * 47) % 360, 120, 255));
    painter.drawRect(QRectF(0, height * 0.9, kCardWidth, height * 0.1));
    // Painting must be finished before the image is saved.
    painter.end();

    QBuffer png;
    // The buffer needs no opening beforehand, as Qt's image writer opens a closed device itself.
    card.save(&png, "PNG");
    return {.body = png.data(), .contentType = "image/png"};
}

void describeContact(Call& call)
{
    // False until openVipContact has set the flag for this player.
    call.reply["is_contact_popup"] = call.player().state("vip").value("contact", false);
}

// The pattern also accepts codes outside kLanguages. Their cards are drawn with the English texts.
const WebRoute card("vip/contact_*.png", drawCard);
const LoginBlock contact("vip_contact", {.reply = describeContact});

} // namespace

Json vipContactFiles(Sandbox& sandbox)
{
    Json files = Json::object();
    // Only the key is in capitals. The file name keeps the code as listed, because drawCard looks
    // it up in that form: "PTPT" leads to "vip/contact_ptpt.png".
    for (const char* language : kLanguages)
        files[QString(language).toUpper().toStdString()] =
            (sandbox.httpUrl() + "vip/contact_" + language + ".png").toStdString();
    return files;
}

void openVipContact(Player& player, bool isOpen)
{
    // The same key that describeContact reads, so the change shows in the next login reply.
    player.state("vip")["contact"] = isOpen;
}

} // namespace sandbox
