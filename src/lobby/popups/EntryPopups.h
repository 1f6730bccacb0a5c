// The small popups around the lobby's entry, and two components of the lobby's controls.
#pragma once

#include "ui/popups/BasicPopup.h"

class Label;
class UIInfoButtonClickedEvent;
class VOSource;

/// The coins that a new player starts with.
class WelcomePopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_TextLabel);
    WIRED(AudioClip, m_WelcomeLoop);
    WIRED(VOSource*, m_Voice);

    Q_INVOKABLE void OnCollect();

private:
    void onCreate() override;
    void load() override;
};

/// The chips that a new player starts with.
class WelcomeChipPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_AmountLabel);

    Q_INVOKABLE void OnCollect();

private:
    void load() override;
};

/// A jackpot won, with pulsing stars, a turning light and a button to share it.
class PopupJackpotEffect : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_StarsGroup1);
    WIRED(QQuickItem*, m_StarsGroup2);
    WIRED(QQuickItem*, m_Light);
    WIRED(Label*, m_AmountLable);
    WIRED(double, m_WinAmount) = 0;

    QString shareLink;
    QString shareTitle = "Come and check this wonderful game!";
    QString shareDescription = "This game is so interesting!";
    QString shareImage;

    Q_INVOKABLE void Share();

private:
    void onCreate() override;
    void load() override;
};

/// A reward's message with a button to confirm it. Only `ClosePopup` tells `OnClose`.
class WheelBackToLobby : public BasicPopup {
    Q_OBJECT

public:
    WIRED_OPTIONAL_AS(Label*, RewardMsg, rewardMsg);
    Action OnClose;

    Q_INVOKABLE void onConfirm();
    /// Closes, then tells `OnClose`; the manager, the back key and a tap beside the popup close it without telling.
    Q_INVOKABLE void ClosePopup() override;
    void Dismiss() override;
    void SetRewardMsg(const QString& text);
};

/// A popup that a tap beside it does not close.
class WheelPopup : public BasicPopup {
    Q_OBJECT

private:
    void onCreate() override;
};

/// Of the lobby: tells the template how the player signed in, and opens the rooms' information when asked.
class LobbyUIController : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OpenPopup(const QString& popupName);
    /// The rooms page, or where the game is played offline, the word that rooms need a connection.
    Q_INVOKABLE void OpenRooms();
    void OpenInfoPopup(const UIInfoButtonClickedEvent& event);

signals:
    void guestLogin();
    void googleLogin();

private:
    void onCreate() override;
};

/// Holds the template of a promotion, for the lobby's template to use.
class PromotionController : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_PromotionPrefab);
};
