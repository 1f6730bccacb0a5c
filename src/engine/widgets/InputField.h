#pragma once

#include "engine/base/Callbacks.h"

#include <QQuickItem>

/// Text that the player types. InputField.qml completes it.
class InputField : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// 0 for none.
    Q_PROPERTY(int characterLimit MEMBER m_characterLimit)

public:
    QString text() const { return m_text; }
    void setText(const QString& text);
    void setCharacterLimit(int limit) { m_characterLimit = limit; }
    void setInteractable(bool interactable) { setEnabled(interactable); }
    /// Gives it the keyboard.
    void activate() { emit activationWanted(); }

    Callbacks<QString> onValueChanged;
    /// The player pressed Enter.
    Callbacks<QString> onSubmit;
    /// The player pressed Enter or left the field.
    Callbacks<QString> onEndEdit;

    /// For InputField.qml.
    Q_INVOKABLE void finishEditing(bool submitted);

signals:
    void textChanged();
    void submitted();
    void activationWanted();

private:
    QString m_text;
    int m_characterLimit = 0;
};
