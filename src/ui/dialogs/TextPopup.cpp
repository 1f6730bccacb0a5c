/*
 * Fills a text dialog and handles its answers. The setters return the dialog so that calls can be
 * chained, and a button appears only once it has been given a caption. A click leads through
 * `answer`, which runs the button's action and then `ClosePopup`, which runs `onClose` before the
 * base class closes the popup.
 */
#include "ui/dialogs/TextPopup.h"

#include "core/audio/VOSource.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(TextPopup)
REGISTER_QML_TYPE(TextDialoguePopup)

TextPopup* TextPopup::Init(const QString& titleKey, const QString& msgKey, const AudioClip& clip)
{
    return Init(titleKey, clip)->InitMsg(msgKey);
}

TextPopup* TextPopup::Init(const QString& titleKey, const AudioClip& clip)
{
    m_TitleText->setText(Localization::Localize(titleKey));
    m_TitleKey = titleKey;
    emit keysChanged();
    if (clip)
        require<VOSource>()->PlayVO(clip, true);
    return this;
}

TextPopup* TextPopup::InitMsg(const QString& msgKey)
{
    m_MsgText->setText(Localization::Localize(msgKey));
    m_MessageKey = msgKey;
    emit keysChanged();
    return this;
}

TextPopup* TextPopup::OnYes(const QString& key, FrameworkAction action)
{
    if (!key.isEmpty()) {
        onClickYesBtnAction = std::move(action);
        // The handler reads the stored action at the time of the click, not now.
        offer(m_YesBtn, m_YesBtnText, key, [this] { OnClickYesButton(); });
    }
    return this;
}

TextPopup* TextPopup::OnClose(FrameworkAction action)
{
    onClose = std::move(action);
    return this;
}

void TextPopup::offer(Button* button, Label* caption, const QString& key, FrameworkAction onClick)
{
    caption->setText(Localization::Localize(key));
    Scene::setActive(button, true);
    button->onClick.add(this, std::move(onClick));
}

void TextPopup::OnClickYesButton()
{
    answer(onClickYesBtnAction);
}

// A click that comes after closing is ignored. The action is taken by value, so it stays intact
// even if running it replaces the stored one. If it closes the dialog itself, the second
// `ClosePopup` finds `onClose` already emptied and does not run it again.
void TextPopup::answer(FrameworkAction action)
{
    if (hasClosed())
        return;
    if (action)
        action();
    ClosePopup();
}

void TextPopup::ClosePopup()
{
    // Taken first, since the action may itself close every popup.
    if (const FrameworkAction action = std::exchange(onClose, {}))
        action();
    BasicPopup::ClosePopup();
}

TextDialoguePopup* TextDialoguePopup::OnNo(const QString& key, FrameworkAction action)
{
    if (!key.isEmpty()) {
        onClickNoBtnAction = std::move(action);
        offer(m_NoBtn, m_NoBtnText, key, [this] { OnClickNoBtn(); });
        for (QQuickItem* companion : m_NullObjs)
            Scene::setActive(companion, true);
    }
    return this;
}

void TextDialoguePopup::OnClickNoBtn()
{
    answer(onClickNoBtnAction);
}

#include "moc_TextPopup.cpp"
