#pragma once

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"

/// What the providers whose SDK keeps a session of its own share: the app's session ends the network's, and the
/// player's record is made from the login reply.
template <class UserRecord> class NetworkSession : public SocialImpl {
public:
    void Logout(const Dict& config = {}) override
    {
        SocialImpl::Logout(config);
        m_UserRecord.reset();
    }
    void OnLogout(const Dict& reply) override
    {
        SocialImpl::OnLogout(reply);
        endSession();
    }
    bool IsLoggedIn() const override { return hasSession(); }
    SocialUserVO* GetUserVO() override { return playerRecord(m_UserRecord); }

protected:
    virtual bool hasSession() const = 0;
    virtual void endSession() = 0;

private:
    void leaveNetwork(bool /*playerIsBlocked*/) override
    {
        if (hasSession())
            endSession();
    }

    std::shared_ptr<UserRecord> m_UserRecord;
};
