// The classic room's small views and its two popups.
#pragma once

#include "ui/popups/BasicPopup.h"

#include <QColor>

class Button;
class Image;
class Label;
class Multiplayer;
class ToggleGroup;

/// The line that tells how many players have bought how many cards.
class MultiplayerRoundInfo : public Behaviour {
    Q_OBJECT

public:
    /// Without one, the first label below it.
    WIRED_OPTIONAL(Label*, m_TotalInfo);

private:
    void onCreate() override;
    void show(int players, int cards);
};

/// The room's price, pace, way of daubing and power-ups.
class MultiplayerRoomInfo : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_CardPrice);
    WIRED(Label*, m_CardDescribe);
    WIRED(Label*, m_ModeDescribe);
    /// Its object holds three toggles, slowest first, each with a label.
    WIRED(ToggleGroup*, m_BallSpeeds);
    WIRED(QColor, m_UnSelectColor);
    /// Each icon is as high as this row.
    WIRED(QQuickItem*, m_PowerUpParent);
    WIRED(Image*, m_ModeIcon);
    WIRED(Sprite, m_AutoMode);
    WIRED(Template, m_RowTemplate);
    WIRED(QQuickItem*, m_Content);

private:
    void onStart() override;
    void showPrice(const Multiplayer& room);
    void showSpeed(int secondsPerBall);
    void showPowerupIcons(const Multiplayer& room);
    void showMode(bool isAuto);
};

/// Tells a closed room's opening hours, and leads to the lobby.
class MultiplayerClosed : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_Content);
    WIRED(Button*, m_BtnClose);

    /// Both are dates with a time, in UTC unless they name a zone.
    void Init(const QString& start, const QString& end);

private:
    void onCreate() override;
};

/// For testers: makes the room send a request whenever `m_SFSCall` changes.
class MultiplayerQA : public Behaviour {
    Q_OBJECT

public:
    enum class SFSCall {
        None,
        buyCard,
        bingo,
        numberSelect,
        killConnect,
        markNumber,
        coinsAwardThree,
        coinsAwardFive,
        PowerUpAuto,
        coinsBall,
        numbersBall,
    };
    Q_ENUM(SFSCall)

    WIRED(Multiplayer*, m_Game);
    WIRED(SFSCall, m_SFSCall) = SFSCall::None;

    Q_INVOKABLE void SetCall();

private:
    void onFrame() override { SetCall(); }

    SFSCall m_LastSFSCall = SFSCall::None;
};
