/*
 * Turns queued picture requests into downloads. A fixed step with no fetch running takes the front
 * request, has `URL` build its address, and starts the coroutine that suits the platform. Google
 * takes two downloads, first the profile's JSON and then the thumbnail that it names; Facebook and
 * robots take one. A picture reaches the requester only through `handOver`, so a failed fetch is
 * logged at most and the requester hears nothing.
 */
#include "ui/pictures/SocialUserPictureQueue.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/util/DictionaryExtensions.h"
#include "engine/app/Config.h"
#include "platform/FacebookGraph.h"

REGISTER_QML_TYPE(SocialUserPictureQueue)

namespace {

/// Services answer with a tiny placeholder where there is no picture.
constexpr int k_PlaceholderHeight = 8;

/// Ids come from other players, so each stays one step of a path. Empty when it cannot.
QString pathStep(const QString& text)
{
    // Encoding turns a slash into %2F, so "a/b" stays one step as "a%2Fb". Dots pass through it
    // unchanged, which is why "." and ".." are refused first.
    return text.isEmpty() || text == "." || text == ".." ? QString()
                                                         : QString::fromLatin1(QUrl::toPercentEncoding(text));
}

/// A robot's picture may lie in a folder of the host, but no step may leave it. Empty when one would.
QString pathBelow(const QString& text)
{
    QStringList steps = text.split('/');
    for (QString& step : steps) {
        step = pathStep(step);
        // One bad step refuses the whole path: "faces/7.png" passes, but "../7.png" and
        // "faces//7.png" give nothing. An empty text splits into one empty step and is refused
        // too.
        if (step.isEmpty())
            return {};
    }
    return steps.join('/');
}

QString thumbnailAddress(const QByteArray& profile)
{
    Value found = Value::fromJson(profile).value_or(Value());
    for (const char* key : {"entry", "gphoto$thumbnail", "$t"})
        found = found.isDict() ? CheckGetValue(found.asDict(), key) : Value();
    return found.text().replace("s64-c", "s100-c");
}

bool handOver(const Sprite& picture, const SocialUserPictureQueue::PictureCallback& onPicture)
{
    // A picture 8 high still counts as the placeholder; one 9 high is handed over.
    if (!onPicture || !picture || picture.size().height() <= k_PlaceholderHeight)
        return false;
    onPicture(picture);
    return true;
}

Task download(WebRequest request)
{
    QA::Log("download image url: " + request.url());
    co_await request.finished();
    if (!request.succeeded())
        QA::Log("www error: " + request.error());
}

Task fetchPicture(QString address, SocialUserPictureQueue::PictureCallback onPicture)
{
    const WebRequest request = WebRequest::getPicture(address);
    // `download` gets a copy of the request, yet the outcome is read from this one, so the code
    // relies on copies sharing one state.
    co_await download(request);
    if (request.succeeded())
        handOver(request.picture(), onPicture);
}

Task fetchFromGoogle(QString profileAddress, SocialUserPictureQueue::PictureCallback onPicture)
{
    const WebRequest profile = WebRequest::get(profileAddress);
    co_await download(profile);
    const QString address = profile.succeeded() ? thumbnailAddress(profile.body()) : QString();
    if (!address.isEmpty())
        co_await fetchPicture(address, onPicture);
}

Task fetchFromFacebook(QString query, SocialUserPictureQueue::PictureCallback onPicture)
{
    const WebRequest answer = Platform::get<FacebookGraph>().getPicture(query);
    co_await answer.finished();
    if (!answer.succeeded())
        QA::Log(answer.error());
    else if (!handOver(answer.picture(), onPicture))
        QA::Log("FaceBook Exception Or Error: This account may be a test account");
}

} // namespace

QString SocialUserPictureQueue::PictureToGet::URL() const
{
    const QString platform = Platform.toLower();
    const QString name = platform == "bot" ? pathBelow(BotPic) : pathStep(PlatformID);
    if (name.isEmpty())
        return {};
    if (platform == "facebook")
        return name + "/picture?width=128&height=128";
    if (platform == "google")
        return Config::current().address("google.pictureHost") + "/data/entry/api/user/" + name + "?alt=json";
    // Any other platform, such as "guest", ends with an empty address, which `onFixedStep` takes
    // as nothing to fetch.
    return platform == "bot" ? SocialImpl::BotURL() + name : QString();
}

void SocialUserPictureQueue::Queue(const QString& platformID, const QString& platform, PictureCallback onPicture,
                                   const QString& botPic)
{
    m_Queue.push_back({platformID, platform, botPic, std::move(onPicture)});
}

void SocialUserPictureQueue::onFixedStep()
{
    if (m_Queue.empty() || m_fetch.isRunning())
        return;
    const PictureToGet request = std::move(m_Queue.front());
    // The request leaves the queue before its address is checked, so one without an address costs
    // a single step and cannot hold up those behind it.
    m_Queue.pop_front();

    const QString address = request.URL();
    if (address.isEmpty())
        return;
    const QString platform = request.Platform.toLower();
    const auto fetch = platform == "facebook" ? fetchFromFacebook
                       : platform == "google" ? fetchFromGoogle
                                              : fetchPicture;
    m_fetch = startTask(fetch(address, request.m_PictureFieldReference));
}

#include "moc_SocialUserPictureQueue.cpp"
