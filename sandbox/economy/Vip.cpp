// The VIP club's other half: who may reach their contact, and the contact's card, drawn in each language.
#include "sandbox/economy/Vip.h"

#include "sandbox/Sandbox.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {
namespace {

const char* const kLanguages[] = {"pt", "en", "es", "fr", "ph", "it", "ptpt"};
constexpr int kCardWidth = 900;

/// A card of the fixture's height, so that a test can ask for one too small to show.
HttpResponse drawCard(Sandbox& sandbox, const HttpRequest& request)
{
    const QString language = request.script.section('_', -1).section('.', 0, 0);
    const int height = sandbox.fixtures().get("bonuses").at("vip").at("card_height");
    QImage card(kCardWidth, std::max(height, 1), QImage::Format_RGB32);
    QPainter painter(&card);
    QLinearGradient backdrop(0, 0, kCardWidth, height);
    backdrop.setColorAt(0, QColor(0x4a, 0x14, 0x8c));
    backdrop.setColorAt(1, QColor(0xc2, 0x18, 0x7a));
    painter.fillRect(card.rect(), backdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The host's portrait, in a gold ring.
    const QPointF middle(height * 0.5, height * 0.5);
    const qreal radius = height * 0.34;
    painter.setBrush(QColor(0xff, 0xd2, 0x4a));
    painter.drawEllipse(middle, radius, radius);
    const QDir portraits(QCoreApplication::applicationDirPath() + "/portraits");
    if (const QStringList faces = portraits.entryList({"*.svg"}, QDir::Files, QDir::Name); !faces.empty()) {
        const qreal inner = radius * 0.9;
        QSvgRenderer(portraits.filePath(faces.front()))
            .render(&painter, QRectF(middle - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner)));
    }
    painter.setBrush(QColor(0xff, 0xf4, 0xd6));
    for (int line = 0; line < 3; ++line)
        painter.drawRoundedRect(
            QRectF(height * 1.05, height * (0.28 + 0.18 * line), kCardWidth * (0.5 - 0.1 * line), height * 0.09),
            height * 0.04, height * 0.04);
    // Each language has its own card; a stripe of its own shade tells them apart.
    const int index = int(std::ranges::find(kLanguages, language) - std::begin(kLanguages));
    painter.setBrush(QColor::fromHsv((index * 47) % 360, 120, 255));
    painter.drawRect(QRectF(0, height * 0.9, kCardWidth, height * 0.1));
    painter.end();

    QBuffer png;
    card.save(&png, "PNG");
    return {.body = png.data(), .contentType = "image/png"};
}

void describeContact(Call& call)
{
    call.reply["is_contact_popup"] = call.player().state("vip").value("contact", false);
}

const WebRoute card("vip/contact_*.png", drawCard);
const LoginBlock contact("vip_contact", {.reply = describeContact});

} // namespace

Json vipContactFiles(Sandbox& sandbox)
{
    Json files = Json::object();
    for (const char* language : kLanguages)
        files[QString(language).toUpper().toStdString()] =
            (sandbox.httpUrl() + "vip/contact_" + language + ".png").toStdString();
    return files;
}

void openVipContact(Player& player, bool isOpen)
{
    player.state("vip")["contact"] = isOpen;
}

} // namespace sandbox
