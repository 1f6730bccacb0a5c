#pragma once

#include "ui/dropdowns/DropdownBase.h"

#include <ranges>

/// A dropdown that can hold several options at once. With `AllowMultiSelect` its value is a mask with bit i set for
/// option i, and without it the index of the one chosen option.
class DropdownMultiSelectable : public DropdownBase {
    Q_OBJECT

public:
    using DropdownEvent = Callbacks<quint32>;

    WIRED(bool, _multiSelect) = false;
    WIRED_AS(QString, MultipleSelectedText, multipleSelectedText) = "Multiple Selected";
    WIRED_AS(QString, NothingSelectedText, nothingSelectedText) = "Nothing Selected";

    DropdownEvent onValueChanged;
    /// With the option's index.
    DropdownEvent onItemSelected;
    DropdownEvent onItemDeselected;

    bool AllowMultiSelect() const { return _multiSelect; }
    /// Also sets the value to 0.
    void setAllowMultiSelect(bool allow);
    quint32 value() const { return m_Value; }
    /// Does nothing while there are no options. The toggles of an open list do not follow.
    void setValue(quint32 value);
    void DeselectAll();

    auto SelectedOptions() const { return std::views::filter(m_Options, &OptionData::selected); }
    quint32 SelectedCount() const { return _multiSelect ? countBits(m_Value) : 1; }
    /// Opens the list.
    Toggle* getToggleForIndex(int index);
    void RefreshShownValue() override;

    static quint32 countBits(quint32 mask);
    /// The position of the highest set bit; 0 for 0.
    static quint32 IndexOfBit(quint32 mask);

protected:
    void onStart() override { RefreshShownValue(); }
    virtual void updateOptionsState(quint32 added, quint32 removed);
    bool isChosen(int index) const override;
    void onItemToggled(int index, Toggle& toggle) override;

private:
    void announce(quint32 mask, bool selected, const DropdownEvent& event);

    quint32 m_Value = 0;
};
