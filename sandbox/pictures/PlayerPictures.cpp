// The three places that players' pictures come from: the robots' host, Facebook's graph and Google's profiles.
// "face_3.png" is that portrait, and any other name or id always gets the same one of them. Facebook's "me" is the
// owner of the access token that comes with the request.
#include "sandbox/Sandbox.h"
#include "sandbox/account/Networks.h"
#include "sandbox/frame/Json.h"
#include "sandbox/http/WebRoute.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {
namespace {

constexpr int kSide = 256;

/// Google's profiles give the picture at the size that "sz" asks for.
HttpResponse portraitOf(const QString& name, int side = kSide)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/portraits");
    const QStringList faces = folder.entryList(QDir::Files, QDir::Name);
    if (faces.empty())
        return {.status = 404};
    const QString named = name.section('.', 0, 0) + ".svg";
    const QString face = faces.contains(named) ? named : faces[qChecksum(name.toUtf8()) % faces.size()];

    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(folder.filePath(face)).render(&painter);
    painter.end();

    QBuffer png;
    picture.save(&png, "PNG");
    return {.body = png.data(), .contentType = "image/png"};
}

HttpResponse servePicture(Sandbox&, const HttpRequest& request)
{
    constexpr int kSmallest = 8;
    const int asked = request.query.value("sz").toInt();
    return portraitOf(request.script.section('/', 1, 1), asked >= kSmallest && asked <= kSide ? asked : kSide);
}

HttpResponse serveFacebookPicture(Sandbox& sandbox, const HttpRequest& request)
{
    const QString id = request.script.section('/', 1, 1);
    if (id != "me")
        return portraitOf(id);
    const QString token = request.form.value("access_token", request.query.value("access_token"));
    const std::optional<QString> owner = facebookAccountOf(sandbox, token);
    if (!owner)
        return {.status = 400, .body = R"({"error":{"message":"The access token is not valid"}})"};
    return portraitOf(*owner);
}

HttpResponse serveProfile(Sandbox& sandbox, const HttpRequest& request)
{
    const QString id = QUrl::toPercentEncoding(request.script.section('/', -1));
    Json profile;
    profile["entry"]["gphoto$thumbnail"]["$t"] = (sandbox.httpUrl() + "players/" + id + "/s64-c/photo").toStdString();
    return {.body = QByteArray::fromStdString(profile.dump())};
}

const WebRoute robots("players/*", servePicture);
const WebRoute facebook("graph/*/picture", serveFacebookPicture);
const WebRoute google("profiles/data/entry/api/user/*", serveProfile);

} // namespace
} // namespace sandbox
