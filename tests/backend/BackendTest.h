// The fixture of the backend client's tests: the real app against the sandbox, with a look at both sides.
#pragma once

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "tests/support/PlayerTest.h"

class BackendTest : public PlayerTest {
protected:
    static SocialImpl& client() { return SocialEngine::backend(); }
    static Storage& storage() { return Storage::GetInstance(); }

    /// Signs in, and lets the requests that follow a sign-in end.
    void signIn() { signInAndStay(0.5); }
    /// Long enough for a request to be answered.
    void roundTrip() { frames(4); }
};
