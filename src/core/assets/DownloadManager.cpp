/*
 * Works through a static queue of packages, one at a time, and saves each file under a flattened
 * name in the data folder. `onFixedStep` starts the next package when none is running; that first
 * deletes the downloads it does not name, then fetches its files one after another. Names are
 * turned into addresses by `AssetManager`, and finished files are announced through an event.
 */
#include "core/assets/DownloadManager.h"

#include "core/assets/AssetManager.h"
#include "core/events/CoreEvents.h"
#include "core/util/StringExtensions.h"
#include "engine/app/Config.h"
#include "engine/web/WebRequest.h"

#include <QDir>

REGISTER_QML_TYPE(DownloadManager)

namespace {

const QString k_FilePrefix = "Download_";

// An empty name passes as one without an extension, and `downloadPackage` then skips it without a
// warning. Otherwise the part after the last dot counts: "a.b.txt" is judged by "txt".
bool isOfAKnownKind(const QString& name)
{
    const bool hasNoExtension = !name.contains('.');
    return hasNoExtension || StringExtensions::IsImageExtension(name) ||
           QStringList{"sd", "hd", "txt"}.contains(name.section('.', -1));
}

void deleteDownloadsOtherThan(const List<QString>& names)
{
    // Whole paths are compared, since that is what `GetDownloadPath` returns. The prefix keeps
    // other files of the data folder out of the listing. An empty package deletes every download.
    List<QString> kept;
    std::ranges::transform(names, std::back_inserter(kept), DownloadManager::GetDownloadPath);
    const Config& config = Config::current();
    for (const QString& file :
         QDir(config.dataDir).entryList({k_FilePrefix + '*'}, QDir::Files | QDir::CaseSensitive)) {
        if (!kept.contains(config.dataPath(file)))
            QFile::remove(config.dataPath(file));
    }
}

void reportFinished(const QString& name)
{
    Events::instance().Raise(AssetBundleLoadProgressEvent{{"progress", 1.0f}, {"name", name}});
}

} // namespace

void DownloadManager::Download(const List<QString>& names, Action onComplete)
{
    m_Queue.push_back({names, std::move(onComplete)});
}

QString DownloadManager::GetDownloadPath(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    // Separators are replaced so that the name cannot lead into another folder: "icons/a.png"
    // becomes "Download_icons%2Fa.png".
    const QString flat = QString(fileName).replace('/', "%2F").replace('\\', "%5C").replace(QChar::Null, "%00");
    return Config::current().dataPath(k_FilePrefix + flat);
}

Task DownloadManager::GetFileSize(QString url, std::function<void(qint64)> onSize)
{
    const WebRequest request = WebRequest::head(url);
    co_await request.finished();
    if (!request.succeeded())
        Log::message("Error While Getting Length: " + request.error());
    // A missing header reads as empty text, which converts to 0. `onSize` is called unchecked, so
    // it must hold a function.
    onSize(request.succeeded() ? request.header("Content-Length").toLongLong() : -1);
}

void DownloadManager::onStart()
{
    // The queue is static and outlives this object, so packages left from before a scene reload
    // are dropped, their callbacks uncalled.
    m_Queue.clear();
}

void DownloadManager::onFixedStep()
{
    if (!m_Queue.empty() && !inProgress)
        startTask(downloadPackage());
}

Task DownloadManager::downloadPackage()
{
    inProgress = true;
    const DownloadPackage package = m_Queue.takeAt(0);
    deleteDownloadsOtherThan(package.m_AssetsToLoad);
    for (const QString& name : package.m_AssetsToLoad) {
        if (!isOfAKnownKind(name)) {
            Log::warning("Unkown's file extension: " + name);
        } else if (!name.isEmpty()) {
            // A task of its own, so that a failing listener does not end the package.
            const TaskHandle file = startTask(downloadFile(name));
            co_await file.finished();
        }
    }
    // Cleared before the callback, so that one which throws cannot block the queue.
    inProgress = false;
    if (package.m_CallBack)
        package.m_CallBack();
}

Task DownloadManager::downloadFile(QString name)
{
    const QString path = GetDownloadPath(name);
    // The name alone decides: a file already there is announced without a request.
    if (QFile::exists(path)) {
        reportFinished(name);
        co_return;
    }
    const QString url = AssetManager::getURLForBundleName(name).replace(' ', "%20");
    if (url.isEmpty())
        co_return;

    const WebRequest request = WebRequest::getToFile(url, path);
    co_await request.finished();
    if (request.succeeded())
        reportFinished(name);
    else
        Log::error("donwnlaod file: " + name + ", error: " + request.error());
}

#include "moc_DownloadManager.cpp"
