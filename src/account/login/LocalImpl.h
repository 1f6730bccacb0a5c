#pragma once

#include "backend/SocialImpl.h"
#include "core/events/AccountEvents.h"

/// Stands in for the backend while working offline. It signs in at once, without player data, and collects nothing.
class LocalImpl : public SocialImpl {
public:
    QString className() const override { return "LocalImpl"; }
    void Login(const Dict& /*config*/) override { Events::instance().Raise(SocialLoginEvent()); }
    void Logout(const Dict& /*config*/) override {}
    void CallCollectHourly() override {}
    void CallCollectDaily() override {}
    void CallLevelUp() override {}
};
