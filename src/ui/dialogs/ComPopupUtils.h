// The builders of text dialogs. Every text is a key, and one that is not shows as it is; an empty caption means no such
// button. `allowClose` lets a tap beside the dialog close it, and `forceDisplay` puts it in front of the popup on
// screen. Each gives the dialog, or null when its template is missing.
#pragma once

#include "ui/dialogs/TextPopup.h"

namespace ComPopupUtils {

BasicPopup* CreateTextPopup(bool allowClose, bool forceDisplay);

TextPopup* AddTextPopup(const QString& titleKey, const QString& msgKey, bool allowClose, bool forceDisplay);
TextPopup* AddTextPopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnStr,
                        FrameworkAction yesAction, bool allowClose, bool forceDisplay);

// Without a message.
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, bool allowClose, bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& yesBtnKey, FrameworkAction yesAction,
                                        const QString& noBtnKey, FrameworkAction noAction, bool allowClose,
                                        bool forceDisplay);

// With a message. A button without an action only closes the dialog.
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, bool allowClose,
                                        bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        bool allowClose, bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, bool allowClose, bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, const QString& noBtnKey, bool allowClose,
                                        bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        const QString& noBtnKey, FrameworkAction noAction, bool allowClose,
                                        bool forceDisplay);
TextDialoguePopup* AddTextDialoguePopup(const QString& titleKey, const QString& msgKey, const QString& yesBtnKey,
                                        FrameworkAction yesAction, const QString& noBtnKey, FrameworkAction noAction,
                                        bool allowClose, bool forceDisplay);

} // namespace ComPopupUtils
