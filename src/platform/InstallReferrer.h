#pragma once

#include "platform/Platform.h"

#include <QString>

/// The app's native plugin, which learns from the store who referred the install.
class OstrelNativePlugin {
public:
    /// The key that stands for the whole referrer text.
    static constexpr auto k_RawReferrer = "rawReferrer";

    static QString GetRefferer(const QString& key) { return plugin().getReferrer(key); }
    static bool IsReffererAvailable() { return plugin().isReffererAvailable(); }
    static bool IsFirstInstall() { return plugin().isFirstInstall(); }
    static void ClearRawReferrer() { plugin().clearReferrer(); }

    virtual ~OstrelNativePlugin() = default;

protected:
    virtual QString getReferrer(const QString& key) const = 0;
    virtual bool isReffererAvailable() const = 0;
    virtual bool isFirstInstall() const = 0;
    virtual void clearReferrer() = 0;

private:
    static OstrelNativePlugin& plugin() { return Platform::get<OstrelNativePlugin>(); }
};
