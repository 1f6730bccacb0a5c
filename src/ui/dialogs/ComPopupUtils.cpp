/*
 * Builds text dialogs from one template, with shorter overloads that fill in what the caller
 * leaves out. The forms with a message end in the overload that takes both buttons; it has the
 * form without a message create the dialog and set title and buttons, then adds the message. A
 * dialog that could not be made travels back through the chain as null.
 */
#include "ui/dialogs/ComPopupUtils.h"

#include "ui/popups/PopupManager.h"

namespace ComPopupUtils {

// One template serves both families of builders, which differ only in the type they cast the
// result to.
BasicPopup* CreateTextPopup(bool allowClose, bool forceDisplay)
{
    const QString name = "popup_text_dialogue";
    return PopupManager::GetInstance()->AddPopup(name, allowClose, name, forceDisplay);
}

TextPopup* AddTextPopup(const QString& titleKey, const QString& msgKey, bool allowClose, bool forceDisplay)
{
    // The empty caption makes `OnYes` do nothing, so the yes button is left as the template has
    // it.
    return AddTextPopup(titleKey, msgKey, {}, {}, allowClose, forceDisplay);
}

TextPopup* AddTextPopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnStr,
                        FrameworkAction yesAction, bool allowClose, bool forceDisplay)
{
    // The cast gives null for a null popup and for one of another type alike, so one check covers
    // both.
    auto* popup = qobject_cast<TextPopup*>(CreateTextPopup(allowClose, forceDisplay));
    return popup ? popup->Init(titleKey, msgKey)->OnYes(yesBtnStr, std::move(yesAction)) : nullptr;
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, bool allowClose, bool forceDisplay)
{
    // Three overloads take seven arguments, and a bare `{}` would fit a QString as well as a
    // FrameworkAction. The typed empties pick the one without a message.
    return AddTextDialoguePopup(titleKey, QString(), FrameworkAction(), QString(), FrameworkAction(), allowClose,
                                forceDisplay);
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& yesBtnKey, FrameworkAction yesAction,
                                        const QString& noBtnKey, FrameworkAction noAction, bool allowClose,
                                        bool forceDisplay)
{
    auto* dialog = qobject_cast<TextDialoguePopup*>(CreateTextPopup(allowClose, forceDisplay));
    if (!dialog)
        return nullptr;
    // `OnYes` returns the base type, which has no `OnNo`, so the chain is broken here and taken up
    // again on `dialog`.
    dialog->Init(titleKey)->OnYes(yesBtnKey, std::move(yesAction));
    return dialog->OnNo(noBtnKey, std::move(noAction));
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, bool allowClose,
                                        bool forceDisplay)
{
    // Only one overload takes eight arguments, so bare braces are unambiguous here.
    return AddTextDialoguePopup(titleKey, msgKey, {}, {}, {}, {}, allowClose, forceDisplay);
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        bool allowClose, bool forceDisplay)
{
    return AddTextDialoguePopup(titleKey, msgKey, yesBtnKey, {}, {}, {}, allowClose, forceDisplay);
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, bool allowClose, bool forceDisplay)
{
    return AddTextDialoguePopup(titleKey, msgKey, yesBtnKey, std::move(yesAction), {}, {}, allowClose, forceDisplay);
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, const QString& noBtnKey, bool allowClose,
                                        bool forceDisplay)
{
    // The no button has a caption but an empty action, so pressing it just closes the dialog.
    return AddTextDialoguePopup(titleKey, msgKey, yesBtnKey, std::move(yesAction), noBtnKey, {}, allowClose,
                                forceDisplay);
}

// The mirror of the overload above: here the yes button only closes, and the no button carries the
// action.
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        const QString& noBtnKey, FrameworkAction noAction, bool allowClose,
                                        bool forceDisplay)
{
    return AddTextDialoguePopup(titleKey, msgKey, yesBtnKey, {}, noBtnKey, std::move(noAction), allowClose,
                                forceDisplay);
}

TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, const QString& noBtnKey, FrameworkAction noAction,
                                        bool allowClose, bool forceDisplay)
{
    // An action as the third argument selects the overload without a message. Both actions are
    // moved, so they are not to be used after this call.
    TextDialoguePopup* dialog = AddTextDialoguePopup(titleKey, yesBtnKey, std::move(yesAction), noBtnKey,
                                                     std::move(noAction), allowClose, forceDisplay);
    if (dialog)
        dialog->InitMsg(msgKey);
    return dialog;
}

} // namespace ComPopupUtils
