/*
 * Finds the label and the curved text when created, or at the first `setText` if that comes
 * earlier.
 */
#include "core/localization/LocalTextAdapter.h"

#include "engine/widgets/Label.h"
#include "ui/widgets/CurvedText.h"

REGISTER_QML_TYPE(LocalTextAdapter)

void LocalTextAdapter::onCreate()
{
    findLabel();
}

void LocalTextAdapter::findLabel()
{
    m_Label = find<Label>();
    m_CurvedText = find<CurvedText>();
    if (!m_Label)
        Scene::destroy(this);
}

void LocalTextAdapter::setText(const QString& text)
{
    // An object that has never been active has not been created yet.
    if (!m_Label)
        findLabel();
    if (!m_Label)
        return;
    m_Label->setText(text);
    // Bending comes after the label has its new text, so that it works on that text.
    if (m_CurvedText)
        m_CurvedText->StartWarpText();
}

#include "moc_LocalTextAdapter.cpp"
