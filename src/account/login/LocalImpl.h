#pragma once

#include "backend/SocialImpl.h"
#include "core/events/AccountEvents.h"
#include "core/root/SocialEngine.h"

/// Stands in for the backend while working offline. It signs in at once, without player data, and collects nothing.
class LocalImpl : public SocialImpl {
public:
    QString className() const override { return "LocalImpl"; }
    bool IsOffline() const override { return true; }
    void Login(const Dict& /*config*/) override { Events::instance().Raise(SocialLoginEvent()); }
    /// There is no session to end and nothing to forget, preferences included: the app only starts over at the login
    /// screen.
    void Logout(const Dict& /*config*/) override { SocialEngine::instance->StartOver(); }
    void CallCollectHourly() override {}
    void CallCollectDaily() override {}
    void CallLevelUp() override {}
};
