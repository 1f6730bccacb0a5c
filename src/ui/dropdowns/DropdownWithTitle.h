#pragma once

#include "ui/dropdowns/DropdownBase.h"

/// A single-choice dropdown whose value may be negative, for no choice yet. The value is never limited to the options.
class DropdownWithTitle : public DropdownBase {
    Q_OBJECT

public:
    using DropdownEvent = Callbacks<int>;

    DropdownEvent onValueChanged;

    int value() const { return m_Value; }
    /// Does nothing while there are no options.
    void setValue(int value);
    void setOptions(List<OptionData> options);
    void RefreshShownValue() override;

protected:
    bool isChosen(int index) const override { return index == m_Value; }
    void onItemToggled(int index, Toggle& toggle) override;

private:
    int m_Value = 0;
};
