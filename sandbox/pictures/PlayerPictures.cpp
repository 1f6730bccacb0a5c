// The three places that players' pictures come from: the robots' host, Facebook's graph and Google's profiles.
// "face_3.png" is that portrait, and any other name or id always gets the same one of them.
#include "sandbox/Sandbox.h"
#include "sandbox/frame/Json.h"
#include "sandbox/http/WebRoute.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace sandbox {
namespace {

constexpr int kSide = 256;

HttpResponse portraitOf(const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/portraits");
    const QStringList faces = folder.entryList(QDir::Files, QDir::Name);
    if (faces.empty())
        return {.status = 404};
    const QString named = name.section('.', 0, 0) + ".svg";
    const QString face = faces.contains(named) ? named : faces[qChecksum(name.toUtf8()) % faces.size()];

    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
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
    return portraitOf(request.script.section('/', 1, 1));
}

HttpResponse serveProfile(Sandbox& sandbox, const HttpRequest& request)
{
    const QString id = QUrl::toPercentEncoding(request.script.section('/', -1));
    Json profile;
    profile["entry"]["gphoto$thumbnail"]["$t"] = (sandbox.httpUrl() + "players/" + id + "/s64-c/photo").toStdString();
    return {.body = QByteArray::fromStdString(profile.dump())};
}

const WebRoute robots("players/*", servePicture);
const WebRoute facebook("graph/*/picture", servePicture);
const WebRoute google("profiles/data/entry/api/user/*", serveProfile);

} // namespace
} // namespace sandbox
