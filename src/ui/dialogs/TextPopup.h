#pragma once

#include "ui/dialogs/FrameworkAction.h"
#include "ui/popups/BasicPopup.h"

class Button;
class Label;

/// A dialog with a title, a message and a yes button. Every text is a key; one that is not shows as it is.
class TextPopup : public BasicPopup {
    Q_OBJECT
    /// For the template to dress the dialog by what it says.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY keysChanged)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY keysChanged)

public:
    WIRED(Label*, m_TitleText);
    WIRED(Label*, m_MsgText);
    WIRED(Label*, m_YesBtnText);
    WIRED(Button*, m_YesBtn);
    FrameworkAction onClickYesBtnAction;
    FrameworkAction onClose;

    TextPopup* Init(const QString& titleKey, const QString& msgKey, const AudioClip& clip = {});
    TextPopup* Init(const QString& titleKey, const AudioClip& clip = {});
    TextPopup* InitMsg(const QString& msgKey);
    /// Shows the yes button, unless `key` is empty.
    TextPopup* OnYes(const QString& key, FrameworkAction action);
    TextPopup* OnClose(FrameworkAction action);

    void OnClickYesButton();
    void ClosePopup() override;
    const QString& titleKey() const { return m_TitleKey; }
    const QString& messageKey() const { return m_MessageKey; }

signals:
    void keysChanged();

protected:
    void offer(Button* button, Label* caption, const QString& key, FrameworkAction onClick);
    void answer(FrameworkAction action);

private:
    QString m_TitleKey;
    QString m_MessageKey;
};

/// The text dialog, "popup_text_dialogue": a `TextPopup` that may also have a no button.
class TextDialoguePopup : public TextPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_NoBtnText);
    WIRED(Button*, m_NoBtn);
    /// Shown together with the no button.
    WIRED(List<QQuickItem*>, m_NullObjs);
    FrameworkAction onClickNoBtnAction;

    /// Shows the no button, unless `key` is empty.
    TextDialoguePopup* OnNo(const QString& key, FrameworkAction action);
    void OnClickNoBtn();
};
