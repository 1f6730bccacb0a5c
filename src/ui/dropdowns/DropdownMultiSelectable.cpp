/*
 * Keeps the choice as one number, a mask or an index depending on the mode, and reports its
 * changes. A toggled row is turned into a new value for setValue, which announces the options that
 * changed, redraws the caption and raises onValueChanged last. The options' selected flags are
 * worked out again from the value at each refresh.
 */
#include "ui/dropdowns/DropdownMultiSelectable.h"

#include "engine/widgets/Controls.h"

#include <bit>

REGISTER_QML_TYPE(DropdownMultiSelectable)

namespace {

constexpr int k_MaskBits = 32;

quint32 bitOf(int index)
{
    return 1u << (index % k_MaskBits);
}

} // namespace

quint32 DropdownMultiSelectable::countBits(quint32 mask)
{
    return std::popcount(mask);
}

quint32 DropdownMultiSelectable::IndexOfBit(quint32 mask)
{
    // For the mask 1010 the width is 4 and the result 3. Zero is handled apart, as 0 - 1 would
    // wrap round.
    return mask ? std::bit_width(mask) - 1 : 0;
}

void DropdownMultiSelectable::setAllowMultiSelect(bool allow)
{
    _multiSelect = allow;
    setValue(0);
    // setValue returns early if the value was already 0, yet 0 now means something else: the first
    // option or none.
    RefreshShownValue();
}

void DropdownMultiSelectable::DeselectAll()
{
    if (_multiSelect)
        setValue(0);
}

void DropdownMultiSelectable::setValue(quint32 value)
{
    if (value == m_Value || m_Options.empty())
        return;
    if (_multiSelect) {
        // Going from 0110 to 0011 adds 0001 and removes 0100; the bit in both stays unannounced.
        updateOptionsState(value & ~m_Value, m_Value & ~value);
    } else {
        onItemDeselected(m_Value);
        onItemSelected(value);
    }
    // Handlers of the item events still read the old value, those of onValueChanged the new one.
    m_Value = value;
    RefreshShownValue();
    onValueChanged(value);
}

void DropdownMultiSelectable::updateOptionsState(quint32 added, quint32 removed)
{
    announce(added, true, onItemSelected);
    announce(removed, false, onItemDeselected);
}

void DropdownMultiSelectable::announce(quint32 mask, bool selected, const DropdownEvent& event)
{
    for (int index = 0; index < k_MaskBits; ++index) {
        if (mask & bitOf(index)) {
            m_Options[index].selected = selected;
            event(index);
        }
    }
}

bool DropdownMultiSelectable::isChosen(int index) const
{
    return _multiSelect ? (m_Value & bitOf(index)) != 0 : m_Value == static_cast<quint32>(index);
}

void DropdownMultiSelectable::RefreshShownValue()
{
    for (int index = 0; index < m_Options.count(); ++index)
        m_Options[index].selected = isChosen(index);

    if (m_Options.empty())
        showCaption({});
    else if (SelectedCount() == 1)
        showCaption(m_Options[_multiSelect ? IndexOfBit(m_Value) : m_Value]);
    else
        showCaption({.text = m_Value ? MultipleSelectedText : NothingSelectedText});
}

void DropdownMultiSelectable::onItemToggled(int index, Toggle& toggle)
{
    if (_multiSelect) {
        setValue(toggle.isOn() ? m_Value | bitOf(index) : m_Value & ~bitOf(index));
        return;
    }
    // A tap on the chosen row has just switched it off, but one option must stay chosen.
    toggle.setOnWithoutNotify(true);
    setValue(index);
    Hide();
}

Toggle* DropdownMultiSelectable::getToggleForIndex(int index)
{
    // Rows exist only along with a list. An index without a row gives null.
    Show();
    return m_Items.hasIndex(index) ? m_Items[index]->m_Toggle.get() : nullptr;
}

#include "moc_DropdownMultiSelectable.cpp"
