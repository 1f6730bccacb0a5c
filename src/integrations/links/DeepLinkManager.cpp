/*
 * Collects a referrer, a bonus id and a lobby destination from the links that open or resume the
 * app, whether the platform or Facebook delivers them. A reader puts the link's query into
 * m_query, then readQuery or readTargetOfQuery passes the pairs on to the static setters, where a
 * later value that is not empty replaces an earlier one. A changed referrer calls ReferrerUpdate,
 * which reports it through the backend client or, before the sign-in, through a client of its own.
 * A bonus waits in m_Bonus_id, and links that arrive in a running app can reload scene 0 for it.
 */
#include "integrations/links/DeepLinkManager.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/root/SocialEngine.h"
#include "core/scene/SceneUtils.h"
#include "core/storage/Storage.h"
#include "core/util/Malformed.h"
#include "engine/app/Config.h"
#include "platform/InstallReferrer.h"

#include <QUrl>

REGISTER_QML_TYPE(DeepLinkManager)

namespace {

const QString k_Scheme = "kelvora";
const QString k_TargetKey = "target_url";

FacebookAppLinks& facebook()
{
    return Platform::get<FacebookAppLinks>();
}

// Undoes percent-encoding only: "%26" becomes "&", while a plus sign stays a plus sign.
QString decoded(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

/// With its "?", and still encoded. Throws unless `link` is an absolute address.
QString queryOf(const QString& link)
{
    const QUrl url(link);
    if (!url.isValid() || url.isRelative())
        throw Error("not an address");
    // Staying encoded keeps a wrapped link in one piece: a "%26" inside target_url must not turn
    // into an "&" that splits the outer query. An address without a query is no error and gives an
    // empty text.
    return url.hasQuery() ? '?' + url.query(QUrl::FullyEncoded) : QString();
}

/// Whether the link is addressed to this app, and so may wrap another.
bool isOwnAppLink(const QString& link)
{
    const auto hasAppId = [&](const char* setting) {
        return link.startsWith("fb" + Config::current().value(setting).text());
    };
    return link.startsWith(k_Scheme) || hasAppId("facebook.productionAppId") || hasAppId("facebook.testAppId");
}

// Takes everything behind "target_url=" up to the end, further pairs included. With the key at
// position 10 the cut falls at 10 + 10 + 1 = 21; without it indexOf gives -1, and -1 + 10 + 1 = 10
// is the length of the scheme with its "://".
QString innerLinkOf(const QString& appLink)
{
    // Without the key this starts just behind the app's own "kelvora://".
    return decoded(appLink.mid(appLink.indexOf(k_TargetKey) + k_TargetKey.size() + 1));
}

/// A deferred link may carry the real one in a JSON object.
QString linkInsideJson(const QString& targetUrl)
{
    const QString text = decoded(targetUrl);
    // Whatever stands before the first brace is dropped. Without a brace nothing is parsed, and
    // the lookup runs on an empty Value.
    const auto brace = text.indexOf('{');
    const auto json = brace < 0 ? std::nullopt : Value::fromJson(text.mid(brace).toUtf8());
    return json.value_or(Value()).get(k_TargetKey).text();
}

QString describe(const FacebookAppLinks::Result& result)
{
    if (!result.error.isEmpty())
        return "Error Response:\n" + result.error;
    if (result.cancelled)
        return "Cancelled Response:\n" + result.rawResult;
    return result.rawResult.isEmpty() ? "Empty Response\n" : "Success Response:\n" + result.rawResult;
}

/// Runs `read` on a link that is there, and answers whether it could be read.
template <class Read> bool tryLink(const QString& link, Read read)
{
    // False covers both an empty link and one whose reading threw, so a caller can fall back to
    // another link. Values that `read` stored before it threw are kept.
    return !link.isEmpty() && skipIfMalformed("link", [&] { read(link); });
}

} // namespace

void DeepLinkManager::setBonus_id(const QString& bonusId)
{
    if (!bonusId.isEmpty())
        m_Bonus_id = bonusId;
}

void DeepLinkManager::setReferrer(const QString& referrer)
{
    // One link can reach this by several paths, and a repeat must not be reported twice. After
    // ClearRawReferrer the same referrer counts as new again.
    if (referrer.isEmpty() || referrer == m_Referrer)
        return;
    // Stored before the callbacks run, since onReferrerUpdate takes the referrer from here and not
    // from an argument.
    m_Referrer = referrer;
    QA::Log("Referrrer changed: " + referrer);
    ReferrerUpdate();
}

void DeepLinkManager::setLobbyDestination(const QString& destination)
{
    if (!destination.isEmpty())
        m_LobbyDestination = destination;
}

void DeepLinkManager::onCreate()
{
    if (instance)
        destroyObject();
    else
        becomeTheInstance();

    // A later copy is gone before Facebook answers, so the answers go to the one that stays.
    const auto fetchLinks = guarded(instance, [] { instance->onInitComplete(); });
    // A later copy comes through here too, so its creation makes the surviving instance ask
    // Facebook again.
    if (facebook().isInitialised())
        instance->onInitComplete();
    else
        facebook().initialise(fetchLinks);
}

void DeepLinkManager::becomeTheInstance()
{
    instance = this;
    LaunchLinks& links = Platform::get<LaunchLinks>();
    links.onLinkActivated.add(this, &DeepLinkManager::onDeepLinkActivated);
    // Holds neither "bonus_id" nor "target_url", so namesBonus is false until a link has been
    // read.
    m_query = "[none]";
    if (const QString launchUrl = links.launchUrl(); !launchUrl.isEmpty()) {
        // Set only around the launch link: the sign-in of this start is still to come and can
        // offer the bonus without a reload.
        m_ColdStart = true;
        onDeepLinkActivated(launchUrl);
        m_ColdStart = false;
    }
    Scene::keepAcrossLoads(item());
    // Only now: the launch link's referrer travels with the sign-in instead.
    ReferrerUpdate.add(this, &DeepLinkManager::onReferrerUpdate);

    Events::instance().AddListener<SocialLoginEvent>(this, &DeepLinkManager::ClearRawReferrer);
    // Only stores the bonus, for instance one that NotificationManager took from a push message;
    // the scene is not reloaded for it here.
    Events::instance().AddListener<SocialFreeBonusReceivedEvent>(
        this, [](const SocialFreeBonusReceivedEvent& event) { setBonus_id(event.param.get("bonus_id").text()); });
}

// The answers to both fetches only store what they find, whereas the answer to the fetch in
// onPause may also reload scene 0.
void DeepLinkManager::onInitComplete()
{
    facebook().activateApp();
    facebook().fetchAppLink(guarded(this, std::bind_front(&DeepLinkManager::onGetAppLink, this)));
    facebook().fetchDeferredAppLink(guarded(this, std::bind_front(&DeepLinkManager::onFetchDeferredLink, this)));
}

void DeepLinkManager::onPause(bool paused)
{
    QA::LogFormat("OnApplicationPause: {0}", {paused});
    // Before Facebook is initialised there is nothing to ask; onInitComplete makes the same calls
    // once it is.
    if (paused || !facebook().isInitialised())
        return;
    facebook().activateApp();
    facebook().fetchAppLink(guarded(this, std::bind_front(&DeepLinkManager::onResumedAppLink, this)));
}

void DeepLinkManager::onDeepLinkActivated(const QString& url)
{
    QA::Log("onDeepLinkActivated deeplinkURL: " + url);
    if (url.isEmpty())
        return;
    // When queryOf throws, the fallback cuts off the scheme with its "://" and everything from the
    // first "?", so "bonus_id=7?x=1" behind the scheme leaves "bonus_id=7". A malformed link of
    // another scheme empties m_query, which keeps the previous link from being read again.
    if (skipIfMalformed("link", [&] { m_query = queryOf(url); }))
        QA::Log("onDeepLinkActivated m_query: " + m_query);
    else // In "kelvora://bonus_id=7" the pairs stand where the host belongs.
        m_query = url.startsWith(k_Scheme) ? url.mid((k_Scheme + "://").size()).section('?', 0, 0) : QString();

    // The outer link goes first, so a referrer or bonus in the wrapped target replaces its own.
    readQuery();
    if (namesBonus())
        QA::Log("BONUS ID: " + m_Bonus_id);
    if (m_query.contains(k_TargetKey)) {
        // A malformed target ends the method before the restart, but what the outer link brought
        // stays stored.
        if (!skipIfMalformed("link target", [this] { readTargetOfQuery("Target URL after unescape: "); }))
            return;
        if (namesBonus())
            QA::Log("target_url BONUS ID: " + m_Bonus_id);
    }
    if (!m_ColdStart)
        restartForBonus();
}

void DeepLinkManager::onGetAppLink(const AppLink& link)
{
    if (!link)
        return;
    // Each address has its own tryLink, so a malformed target does not keep the url from being
    // read.
    tryLink(link->targetUrl, std::bind_front(&DeepLinkManager::readAppLinkTarget, this));
    tryLink(link->url, std::bind_front(&DeepLinkManager::readLink, this));
}

void DeepLinkManager::onFetchDeferredLink(const AppLink& link)
{
    if (!link)
        return;
    QA::Log("Raw result: " + link->rawResult);
    QA::Log("URL: " + link->url);
    QA::Log("Target URL: " + link->targetUrl);
    const auto read = std::bind_front(&DeepLinkManager::readLink, this);
    // The raw target is tried only when the JSON object gave no readable link.
    if (!tryLink(linkInsideJson(link->targetUrl), read))
        tryLink(link->targetUrl, read);
    tryLink(link->url, read);
}

void DeepLinkManager::onResumedAppLink(const AppLink& link)
{
    QA::Log(link ? describe(*link) : "Null Response\n");
    if (!link)
        return;
    if (isOwnAppLink(link->targetUrl))
        QA::Log("resumed applink: " + link->targetUrl);
    // namesBonus has to be asked before the url is read, because readLink replaces m_query. It
    // also finds a bonus inside a wrapped link, as percent-encoding leaves the letters of
    // "bonus_id" unchanged.
    const bool targetNamesBonus =
        tryLink(link->targetUrl, std::bind_front(&DeepLinkManager::readAppLinkTarget, this)) && namesBonus();
    const bool hasUrl = tryLink(link->url, std::bind_front(&DeepLinkManager::readLink, this));
    if (targetNamesBonus || hasUrl)
        restartForBonus();
}

void DeepLinkManager::Resumed(const QString& link)
{
    QA::Log("APP GOT RESUMED WITH PARAMETER: " + link);
    const bool isRead = tryLink(link, [this](const QString& url) {
        m_query = queryOf(url);
        // readTargetOfQuery leaves the target's query in m_query, so for a wrapping link the
        // readQuery below works on the target and not on the outer link.
        if (m_query.contains(k_TargetKey))
            readTargetOfQuery("Target URL after unescape in Resume: ");
        readQuery();
    });
    // A link that could not be read may leave an earlier link's query in m_query, so isRead is
    // tested first.
    if (isRead && namesBonus())
        restartForBonus();
}

void DeepLinkManager::readLink(const QString& url)
{
    // queryOf throws before the assignment, so a malformed link changes neither m_query nor the
    // stored values.
    m_query = queryOf(url);
    readQuery();
}

void DeepLinkManager::readQuery()
{
    setReferrer(Utils::GetQueryByName("referrer", m_query));
    setBonus_id(Utils::GetQueryByName("bonus_id", m_query));
    setLobbyDestination(Utils::GetQueryByName("lobby", m_query));
}

/// A wrapped link may bring a referrer and a bonus, but no destination.
void DeepLinkManager::readTargetOfQuery(const QString& logPrefix)
{
    // The value is still encoded inside the outer query and is decoded once here; queryOf then
    // throws if the result is no absolute address, before any setter runs.
    const QString target = decoded(Utils::GetQueryByName(k_TargetKey, m_query));
    m_query = queryOf(target);
    QA::Log(logPrefix + target);
    setReferrer(Utils::GetQueryByName("referrer", m_query));
    setBonus_id(Utils::GetQueryByName("bonus_id", m_query));
}

void DeepLinkManager::readAppLinkTarget(const QString& targetUrl)
{
    // The inner link has its own tryLink, so a malformed one does not stop the outer. The outer is
    // read last: its values win, m_query ends as its query, and its error goes on to the caller.
    if (isOwnAppLink(targetUrl))
        tryLink(innerLinkOf(targetUrl), std::bind_front(&DeepLinkManager::readLink, this));
    readLink(targetUrl);
}

/// A bonus is offered by the sign-in, so the app starts over.
void DeepLinkManager::restartForBonus()
{
    // Tests the stored bonus and not the last query, so it can also act on one that an earlier
    // link brought.
    if (!m_Bonus_id.isEmpty())
        SceneUtils::LoadScene(0);
}

void DeepLinkManager::onReferrerUpdate()
{
    if (m_Referrer.isEmpty())
        return;
    const Dict report{{"type", OstrelNativePlugin::IsFirstInstall() ? "install" : "update"}, {"referrer", m_Referrer}};
    Storage::GetInstance().InstallReferrer = report;
    if (!SocialEngine::hasBackend())
        SocialEngine::instance->server = std::make_shared<SocialImpl>();
    if (Storage::GetInstance().m_UserDataDictionary) {
        SocialEngine::backend().CallSendInstallReferrer(report);
        return;
    }
    // The login screen replaces the root object's client, and a request ends with its client.
    if (!m_EarlyReporter)
        m_EarlyReporter = std::make_shared<SocialImpl>();
    // The client is a member because a local one would end with this method, and its request with
    // it.
    m_EarlyReporter->CallSendInstallReferrer(report);
}

#include "moc_DeepLinkManager.cpp"
