#pragma once

#include "engine/Engine.h"
#include "rooms/connection/RoomRecords.h"

class Button;
class Label;
class ServerCollectReward;

/// One of the player's past rounds, with its age.
class MessageUI : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Timer);

    RoundVO Round;

    virtual void Init(const RoundVO& round);
    void UpdateShowTime();
};

/// A round with an award, which can be collected.
class WinMessageUI : public MessageUI {
    Q_OBJECT

public:
    WIRED(Label*, m_Reward);
    WIRED(Button*, m_CollectBtn);
    WIRED(QQuickItem*, m_CollectedObj);

    void Init(const RoundVO& round) override;

private:
    void showCollected();
    void OnCollectReward(const ServerCollectReward& reply);
};
