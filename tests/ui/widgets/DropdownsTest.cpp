/*
 * Works the dropdown widgets by taps, keys and direct calls, and compares what the closed box
 * shows with the events raised on the way. The fixture builds a widget from markup, fills it with
 * four options and writes each event into `heard` as a word and a number, so that one list shows
 * both what was raised and in which order. A multi-select value is a bit mask in which option i
 * counts 2^i, while a titled dropdown's value is an index, with -1 for no choice.
 */
#include "engine/widgets/Controls.h"
#include "tests/ui/LayersTest.h"
#include "ui/dropdowns/DropdownMultiSelectable.h"
#include "ui/dropdowns/DropdownWithTitle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct DropdownsTest : LayersTest {
    template <class Dropdown> Dropdown& make(const QByteArray& type, int y = 200)
    {
        auto& dropdown =
            *Scene::require<Dropdown>(show(type + " { objectName: 'box'; x: 100; y: " + QByteArray::number(y) + " }"));
        // The options go in before the recorder, so whatever filling the list raises stays out of
        // `heard`.
        dropdown.AddOptions(List<QString>{"a", "b", "c", "d"});
        record(dropdown.onValueChanged, "value");
        return dropdown;
    }
    DropdownMultiSelectable& makeMulti()
    {
        auto& dropdown = make<DropdownMultiSelectable>("MultiDropdown");
        record(dropdown.onItemSelected, "on");
        record(dropdown.onItemDeselected, "off");
        return dropdown;
    }
    template <class T> void record(Callbacks<T>& event, const QString& word)
    {
        // The word is captured by copy, because the callback runs long after this call has
        // returned.
        event.add(&popups(), [this, word](T number) { heard.append(word + ' ' + QString::number(number)); });
    }
};

} // namespace

TEST_F(DropdownsTest, TapsBuildAMaskAndLeaveTheListOpen)
{
    auto& dropdown = makeMulti();
    EXPECT_EQ(text("box"), "Nothing Selected");
    tap("box");
    tap("Item 0: a");
    tap("Item 3: d");
    EXPECT_EQ(text("box"), "Multiple Selected");
    tap("Item 0: a");
    EXPECT_EQ(text("box"), "d");
    // The mask goes 0, then 1 with a, then 1 + 8 = 9 with d, then 8 once a is released. Each tap
    // reports its item first and the new mask after it.
    EXPECT_THAT(heard, ElementsAre("on 0", "value 1", "on 3", "value 9", "off 0", "value 8"));

    tapAt({20, 1900});
    // Show comes straight after the tap away from the box, and the list still has to be gone
    // within 0.3 s.
    dropdown.Show();
    waitGone("Dropdown List", 0.3);
    EXPECT_TRUE(dropdown.getToggleForIndex(3)->isOn());
    EXPECT_FALSE(dropdown.getToggleForIndex(0)->isOn());
}

TEST_F(DropdownsTest, ChoicesAreReportedBeforeReleases)
{
    auto& dropdown = makeMulti();
    dropdown.setValue(0b0101);
    heard.clear();
    dropdown.setValue(0b1010);
    dropdown.setValue(0b1010);
    // From 5 to 10 the bits 1 and 3 are gained and 0 and 2 lost, with one value event at the end.
    // Setting 10 again adds nothing.
    EXPECT_THAT(heard, ElementsAre("on 1", "on 3", "off 0", "off 2", "value 10"));
    EXPECT_EQ(dropdown.SelectedOptions().front().text, "b");
}

TEST_F(DropdownsTest, InSingleModeATapChoosesAndCloses)
{
    makeMulti().setAllowMultiSelect(false);
    for (int twice = 0; twice < 2; ++twice) {
        tap("box");
        tap("Item 2: c");
        waitGone("Dropdown List", 0.3);
    }
    // The second round picks the option already chosen: it closes the list but reports nothing.
    // The value is the index 2, not the mask 4 that multi-select would give.
    EXPECT_THAT(heard, ElementsAre("off 0", "on 2", "value 2"));
}

TEST_F(DropdownsTest, ATitledDropdownMayHoldNoChoice)
{
    auto& dropdown = make<DropdownWithTitle>("SingleDropdown");
    dropdown.setValue(7);
    // An index past the end shows the last option, yet the event below carries the 7 as it was
    // given.
    EXPECT_EQ(text("box"), "d");
    dropdown.setValue(-1);
    EXPECT_EQ(text("box"), "");
    tap("box");
    tap("Item 0: a");
    EXPECT_THAT(heard, ElementsAre("value 7", "value -1", "value 0"));
}

TEST_F(DropdownsTest, TheListWorksByKeysOpensUpwardsAtTheBottomAndGoesWithItsControl)
{
    auto& dropdown = make<DropdownWithTitle>("SingleDropdown", 2000);
    tap("box");
    // The box stands at y 2000, so a list whose bottom edge is at 2000 has opened above it.
    EXPECT_DOUBLE_EQ(find("Dropdown List")->y() + find("Dropdown List")->height(), 2000);
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(dropdown.value(), 1);

    // The first list has to be gone before the next tap, so that what vanishes below is a newly
    // opened one.
    waitGone("Dropdown List");
    tap("box");
    dropdown.setActive(false);
    frames();
    EXPECT_FALSE(find("Dropdown List") || find("Blocker"));
}

TEST_F(DropdownsTest, ABadTemplateIsReportedAndOpensNothing)
{
    auto& dropdown = make<DropdownWithTitle>("SingleDropdown");
    dropdown.m_ItemTemplate = Template::fromSource("import QtQuick; Item {}");
    tap("box");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(logged("must have a toggle"), 1);
}
