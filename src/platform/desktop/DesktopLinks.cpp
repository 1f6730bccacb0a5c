// The desktop's ways into the app. A link is an argument: `bingo 'kelvora://open?bonus_id=7'`. What only a phone can
// bring is played by the settings "desktop.appLink", "desktop.deferredAppLink" and "desktop.installReferrer".
#include "engine/app/Config.h"
#include "engine/base/Log.h"
#include "engine/time/Timer.h"
#include "platform/FacebookSdk.h"
#include "platform/InstallReferrer.h"
#include "platform/Links.h"

#include <QFile>
#include <QSet>
#include <QUrlQuery>

namespace {

class DesktopLaunchLinks : public LaunchLinks {
    QString launchUrl() const override { return Config::current().arguments.filter("://").value(0); }
};

/// Part of Facebook's SDK, and initialised with it.
class DesktopAppLinks : public FacebookAppLinks {
    bool isInitialised() const override { return Platform::get<FacebookSdk>().isInitialised(); }
    void initialise(Action onComplete) override { Platform::get<FacebookSdk>().initialise(std::move(onComplete), {}); }
    void activateApp() override { Log::message("Facebook: app activated"); }
    void fetchAppLink(OnResult onResult) override { answerOnce("desktop.appLink", std::move(onResult)); }
    void fetchDeferredAppLink(OnResult onResult) override
    {
        answerOnce("desktop.deferredAppLink", std::move(onResult));
    }

    /// Like the real ones, a link is handed over once, and later fetches find nothing.
    void answerOnce(const QString& setting, OnResult onResult)
    {
        const QString link = m_handedOver.contains(setting) ? QString() : Config::current().value(setting).text();
        m_handedOver.insert(setting);
        Timer::nextFrame(Owner::process(),
                         std::bind_front(std::move(onResult), Result{.targetUrl = link, .rawResult = link}));
    }

    QSet<QString> m_handedOver;
};

class DesktopInstallReferrer : public OstrelNativePlugin {
    QString getReferrer(const QString& key) const override
    {
        return key == k_RawReferrer ? referrer() : QUrlQuery(referrer()).queryItemValue(key, QUrl::FullyDecoded);
    }
    bool isReffererAvailable() const override { return !referrer().isEmpty(); }
    bool isFirstInstall() const override { return isReffererAvailable(); }
    void clearReferrer() override
    {
        if (isReffererAvailable() && !QFile(clearedMark()).open(QIODevice::WriteOnly))
            Log::warning("The install referrer was not cleared");
    }

    /// A file rather than a preference, which logging out would wipe.
    static QString clearedMark() { return Config::current().dataPath("install_referrer_reported"); }
    static QString referrer()
    {
        return QFile::exists(clearedMark()) ? QString() : Config::current().value("desktop.installReferrer").text();
    }
};

} // namespace

PROVIDE_SERVICE(LaunchLinks, DesktopLaunchLinks);
PROVIDE_SERVICE(FacebookAppLinks, DesktopAppLinks);
PROVIDE_SERVICE(OstrelNativePlugin, DesktopInstallReferrer);
