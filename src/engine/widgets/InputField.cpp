/*
 * Keeps the typed text within its limit, and reports changes, Enter and the end of editing.
 */
#include "engine/widgets/InputField.h"

#include "engine/scene/Wiring.h"

REGISTER_QML_TYPE_AS(InputField, "InputFieldBase")

void InputField::setText(const QString& text)
{
    QString limited = m_characterLimit > 0 ? text.left(m_characterLimit) : text;
    // The limit counts UTF-16 units, so the cut may split a surrogate pair; the half left over
    // goes too.
    if (!limited.isEmpty() && limited.back().isHighSurrogate())
        limited.chop(1);
    const bool changed = std::exchange(m_text, limited) != limited;
    // Also when only the excess was dropped: the editor must take it back.
    if (changed || limited != text)
        emit textChanged();
    if (changed)
        shielded([this] { onValueChanged(m_text); });
}

void InputField::finishEditing(bool submitted)
{
    // Copied, so that both callbacks get the same text even if a listener changes it.
    const QString text = m_text;
    if (submitted) {
        emit this->submitted();
        onSubmit(text);
    }
    onEndEdit(text);
}

#include "moc_InputField.cpp"
