/*
 * Serves files from the sandbox's content host and signs a player in with their addresses, so that
 * tests can load content over HTTP and count the requests. offer() and list() collect the entries;
 * signIn() stores them as user data and then raises the login event, so entries come first.
 */
#pragma once

#include "core/assets/AssetManager.h"
#include "core/events/AccountEvents.h"
#include "core/storage/Storage.h"
#include "sandbox/Sandbox.h"
#include "sandbox/http/ContentHost.h"
#include "tests/support/Fixtures.h"

/// The content managers alone, against the sandbox's content host.
class ContentTest : public JourneyTest {
protected:
    QString urlOf(const QString& file) { return sandbox().httpUrl() + "content/" + file; }
    /// Puts the file on the host and its address in the asset list.
    void offer(const QString& name, const QByteArray& bytes)
    {
        sandbox().service<sandbox::ContentHost>().put(name, bytes);
        list(name, urlOf(name));
    }
    void list(const QString& name, const QString& url)
    {
        m_assets.add(Dict{{"referenceID", name}, {"url", url}, {"onLoad", false}});
    }
    int fetches(const QString& file)
    {
        return static_cast<int>(sandbox().traffic().requests("content/" + file).size());
    }

    // Can be called repeatedly: the managers are shown the first time, and later calls store fresh
    // data and raise the event again.
    void signIn()
    {
        const Dict platform{{"manifest", urlOf("Android")}, {"assets", m_assets}};
        const Dict mobileData{{"asset_list", Dict{{"Android", platform}}}, {"lang", Dict{{"name", "l"}, {"url", ""}}}};
        Storage::GetInstance().m_UserDataDictionary = Dict{{"mobile_data", mobileData}};
        if (!hasStarted()) {
            show("GameAssets {}");
            frames();
        }
        Events::instance().Raise(SocialLoginEvent());
    }
    static AssetManager& assets() { return *AssetManager::instance; }

private:
    Array m_assets;
};
