/*
 * Holds the index of one option and shows that option as the caption. A toggled row sets the value
 * and closes the list.
 */
#include "ui/dropdowns/DropdownWithTitle.h"

#include "engine/widgets/Controls.h"

REGISTER_QML_TYPE(DropdownWithTitle)

void DropdownWithTitle::setValue(int value)
{
    if (value == m_Value || m_Options.empty())
        return;
    m_Value = value;
    RefreshShownValue();
    onValueChanged(value);
}

void DropdownWithTitle::setOptions(List<OptionData> options)
{
    m_Options = std::move(options);
    RefreshShownValue();
}

void DropdownWithTitle::RefreshShownValue()
{
    // With three options a value of 5 shows option 2. A negative value or an empty list gives an
    // empty caption.
    const int shown = std::min(m_Value, m_Options.count() - 1);
    showCaption(shown < 0 ? OptionData() : m_Options[shown]);
}

void DropdownWithTitle::onItemToggled(int index, Toggle& toggle)
{
    toggle.setOnWithoutNotify(true);
    setValue(index);
    Hide();
}

#include "moc_DropdownWithTitle.cpp"
