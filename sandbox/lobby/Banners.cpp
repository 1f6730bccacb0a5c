// The lobby's banners: popup contents with a featured trigger, and the pictures that the content host draws for them,
// in the player's language. A content is shown from yesterday for "shown_days" (or "shown_seconds"); "ends_in_hours"
// and "starts_in_hours" give its countdowns. One with a "min_level" goes only to players of that level or more, such
// as those that lead into the clubs.
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Json.h"
#include "sandbox/http/Language.h"
#include "sandbox/http/Login.h"
#include "sandbox/http/WebRoute.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace sandbox {
namespace {

constexpr int kWidth = 760;
constexpr int kHeight = 340;
constexpr qint64 kSecondsPerHour = 3600;

/// "banners/coin_sale.png" in English, "banners/coin_sale.ph.png" in Filipino: the app keeps a picture by its file's
/// name, so each language has a file of its own.
QString artUrl(Call& call, const Json& art)
{
    const QString language = languageOf(call);
    return call.sandbox.httpUrl() + "banners/" + toText(art) + (language == "en" ? "" : '.' + language) + ".png";
}

void describeBanners(Call& call)
{
    for (Json banner : call.fixture("banners").at("list")) {
        if (banner.value("min_level", 0) > call.player().level)
            continue;
        banner.erase("min_level");
        const qint64 now = call.now();
        banner["type"] = "popup";
        banner["art"] =
            Json::array({{{"lang", "all"}, {"file", {{"file_id_android", artUrl(call, banner.at("art"))}}}}});
        banner["display_start_time"] = dateText(now - kSecondsPerDay);
        const qint64 shown = banner.value("shown_seconds", banner.value("shown_days", 1) * kSecondsPerDay);
        banner["display_end_time"] = dateText(now + shown);
        if (banner.contains("starts_in_hours"))
            banner["start_in"] = dateText(now + banner.at("starts_in_hours").get<qint64>() * kSecondsPerHour);
        if (banner.contains("ends_in_hours"))
            banner["end_in"] = dateText(now + banner.at("ends_in_hours").get<qint64>() * kSecondsPerHour);
        call.reply["external_contents"]["list"].push_back(banner);
    }
}

/// White letters with a dark outline, as banners have them, made smaller where the words would pass `width`.
void drawTitle(QPainter& painter, const QString& text, QFont font, QPointF at, qreal width)
{
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > width)
        font.setPointSizeF(font.pointSizeF() * width / natural);
    QPainterPath path;
    path.addText(at, font, text);
    painter.setPen(QPen(QColor(60, 20, 80, 220), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.fillPath(path, Qt::white);
}

HttpResponse drawBanner(Sandbox& sandbox, const HttpRequest& request)
{
    const QString file = request.script.section('/', 1);
    const QString name = file.section('.', 0, 0);
    const QString language = file.count('.') > 1 ? file.section('.', 1, 1) : QString("en");
    const Json& arts = sandbox.fixtures().get("banners").at("art");
    if (!arts.contains(name.toStdString()))
        return {.status = 404};
    const Json& art = arts.at(name.toStdString());

    QImage picture(kWidth, art.value("height", kHeight), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, picture.height());
    fill.setColorAt(0, QColor(QString::fromStdString(art.at("top"))));
    fill.setColorAt(1, QColor(QString::fromStdString(art.at("bottom"))));
    painter.setBrush(fill);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(picture.rect(), 36, 36);

    const QString icon = QString::fromStdString(art.at("picture"));
    if (!icon.isEmpty()) {
        const QString file = QCoreApplication::applicationDirPath() + "/banner_art/" + icon + ".svg";
        QSvgRenderer(file).render(&painter, QRectF(24, 30, 280, 280));
    }
    QFont title("Lato", 50, QFont::Black);
    QFont text("Lato", 24, QFont::Bold);
    const qreal room = kWidth - 318 - 28;
    drawTitle(painter, textIn(art.at("title"), language), title, {318, 168}, room);
    drawTitle(painter, textIn(art.at("text"), language), text, {320, 226}, room);
    painter.end();

    QBuffer png;
    picture.save(&png, "PNG");
    return {.body = png.data(), .contentType = "image/png"};
}

const LoginBlock banners("banners", {.reply = describeBanners});
const WebRoute pictures("banners/*", drawBanner);

} // namespace
} // namespace sandbox
