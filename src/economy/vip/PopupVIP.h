#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Image;
class Label;
class VEVAdezVO;

/// The history of the player's VIP messages, with a panel that shows one of them whole.
class VIPMessagesHistoryView : public Behaviour {
    Q_OBJECT

public:
    /// A row: a button with the children "TextTitle" and "TextMessage".
    WIRED(Template, m_MessageRow);
    WIRED(QQuickItem*, m_MessageParent);
    /// Each has the children "TextTitle" and "TextMessage".
    WIRED(QQuickItem*, m_MessageDetail);
    WIRED(QQuickItem*, m_MessageCoinDetail);

    static inline const QString K_CrownSpriteAsset = R"(<sprite="VIP CROWN" index=0>)";

    void InitializeMessageButtons(const VEVAdezVO& club);
    /// Binds a button to the panel of its message, with the text as the record has it.
    void AddListener(Button* button, const QString& subject, const QString& text, bool isPlain);

private:
    void onStart() override;
    void showDetail(const QString& subject, const QString& text, bool isPlain);
};

/// The VIP contact page: the contact's card, the history of messages, and the ways to reach the contact.
class PopupVIP : public BasicPopup {
    Q_OBJECT

public:
    WIRED(VIPMessagesHistoryView*, m_HistoryView);
    WIRED(Image*, m_BackgroundImage);
    WIRED(QQuickItem*, m_Loader);
    WIRED(QString, m_WhatsAppUrl);

    /// "" without a VIP club, else the card's file in the player's language.
    static QString BackGroundImageName();
    static QString escapeURL(const QString& text);

    void LoadBackground();
    Q_INVOKABLE void OnWhatsAppClicked();
    Q_INVOKABLE void OnEmailClicked();
    Q_INVOKABLE void OnFacebookClicked();
    Q_INVOKABLE void OnOpenUrlClicked();

    bool isLeft = false;
    bool clicked = false;

private:
    void onPause(bool paused) override;
    Task reachSocialNetwork();
};
