/*
 * Builds, places and closes the list of options that a dropdown opens. Show checks the templates,
 * makes the list with a row for each option, places it by the control, starts its fade and then
 * puts a blocker button under it, whose click calls Hide. Each row's toggle reports to the
 * subclass through onItemToggled. Two references carry the state: after Show, a list with a
 * blocker is open, and a list without one is fading out. Changes to the options redraw the caption
 * but leave an open list as it is.
 */
#include "ui/dropdowns/DropdownBase.h"

#include "engine/base/Log.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

REGISTER_QML_TYPE(DropdownItem)

namespace {

constexpr float k_FadeTime = 0.15f;
constexpr int k_SortingOrder = 30000;

// Either target may be null. An image without a sprite is hidden, and shown again once an option
// brings one.
void showOption(const OptionData& option, Label* label, Image* image)
{
    if (label)
        label->setText(option.text);
    if (image) {
        image->setSprite(option.image);
        Scene::setActive(image, static_cast<bool>(option.image));
    }
}

// A missing part passes, because a row's text and image are optional.
bool liesOn(const QQuickItem* part, const QQuickItem* whole)
{
    return !part || part == whole || whole->isAncestorOf(part);
}

} // namespace

void DropdownItem::OnCancel()
{
    m_dropdown->Hide();
}

void DropdownItem::Navigate(int step)
{
    const auto& rows = m_dropdown->m_Items;
    // There is no wrapping: with three rows, a step of 1 from row 2 gives 3, which is no index,
    // and the focus stays.
    const int next = rows.indexOf(this) + step;
    if (rows.hasIndex(next)) {
        rows[next]->OnPointerEnter();
        findInParents<ScrollView>()->centreOn(rows[next]->item());
    }
}

void DropdownBase::onCreate()
{
    if (m_CaptionImage)
        Scene::setActive(m_CaptionImage, static_cast<bool>(m_CaptionImage->sprite()));
    require<Button>()->onClick.add(this, &DropdownBase::Show);
}

void DropdownBase::onDisable()
{
    // The list hangs from the root, so it would not go with the control by itself.
    DestroyBlocker();
    DestroyDropdownList();
}

void DropdownBase::AddOptions(const List<OptionData>& options)
{
    // The caption can change although the value does not, since the value may have pointed at an
    // option that did not exist until now.
    m_Options.append(options);
    RefreshShownValue();
}

void DropdownBase::AddOptions(const List<QString>& texts)
{
    for (const QString& text : texts)
        m_Options.push_back({.text = text});
    RefreshShownValue();
}

void DropdownBase::AddOptions(const List<Sprite>& images)
{
    for (const Sprite& image : images)
        m_Options.push_back({.image = image});
    RefreshShownValue();
}

void DropdownBase::ClearOptions()
{
    m_Options.clear();
    RefreshShownValue();
}

void DropdownBase::setCaptionText(Label* label)
{
    m_CaptionText = label;
    RefreshShownValue();
}

void DropdownBase::setCaptionImage(Image* image)
{
    m_CaptionImage = image;
    RefreshShownValue();
}

void DropdownBase::showCaption(const OptionData& option)
{
    showOption(option, m_CaptionText, m_CaptionImage);
}

void DropdownBase::Show()
{
    // m_Dropdown stays set until the closing fade is over, so a click during the fade opens no
    // second list.
    if (!isActive() || !require<Button>()->isInteractable() || m_Dropdown)
        return;
    if (const QString fault = templateFault(); !fault.isEmpty()) {
        Log::error("The dropdown template is not valid. " + fault);
        return;
    }
    // The rows must exist before the list is placed, as they decide its height, and the opacity
    // must be 0 before the fade in starts.
    CreateDropdownList();
    placeList();
    m_Dropdown->setOpacity(0);
    fadeList(1);
    CreateBlocker();
    emit expandedChanged();
}

QString DropdownBase::templateFault() const
{
    if (!m_Template || !Scene::findInChildren<ScrollView>(m_Template.prototype(), Scene::Search::WithInactive))
        return "The list must have a scroll view.";
    // The checks read the prototypes, so a faulty template is reported before anything has been
    // added to the scene.
    const auto* row = m_ItemTemplate ? m_ItemTemplate.prototype<DropdownItem>() : nullptr;
    if (!row || !row->m_Toggle)
        return "The item must have a toggle.";
    if (!liesOn(row->m_Text, row->m_Toggle) || !liesOn(row->m_Image, row->m_Toggle))
        return "The item's text and image must lie on its toggle.";
    return {};
}

void DropdownBase::CreateDropdownList()
{
    m_Dropdown = m_Template.instantiate(Scene::root());
    m_Dropdown->setObjectName("Dropdown List");
    m_Dropdown->setZ(k_SortingOrder);
    m_Dropdown->setWidth(std::max(item()->width(), m_Dropdown->implicitWidth()));

    const auto* window = Scene::findInChildren<ScrollView>(m_Dropdown);
    qreal contentHeight = 0;
    for (int index = 0; index < m_Options.count(); ++index) {
        CreateItem(index, window->content());
        QQuickItem* row = m_Items.back()->item();
        row->setWidth(window->width());
        row->setY(contentHeight);
        contentHeight += row->height();
    }
    // Takes the unused part of the scroll view off the list. With a list of 300, a view of 280 and
    // rows adding up to 200, 80 is spare and the list becomes 220 high. Rows of 400 leave nothing
    // spare, so the list keeps its height and scrolls.
    m_Dropdown->setHeight(m_Dropdown->height() - std::max(window->height() - contentHeight, 0.0));
}

void DropdownBase::CreateItem(int index, QQuickItem* content)
{
    const OptionData& option = m_Options[index];
    auto* row = m_ItemTemplate.instantiate<DropdownItem>(content);
    row->m_dropdown = this;
    row->setName("Item " + QString::number(index) + (option.text.isEmpty() ? "" : ": " + option.text));
    showOption(option, row->m_Text, row->m_Image);

    Toggle* toggle = row->m_Toggle;
    // The state is set without notice and before the callback is added, so that opening the list
    // does not change the value.
    toggle->setOnWithoutNotify(isChosen(index));
    toggle->onValueChanged.add(this, [this, index, toggle](bool) { onItemToggled(index, *toggle); });
    // When several options are chosen, each takes the focus in turn and the last one keeps it.
    if (toggle->isOn())
        row->OnPointerEnter();
    m_Items.push_back(row);
}

void DropdownBase::placeList()
{
    // Root coordinates, because the list is a child of the root and not of the control.
    const QRectF control = item()->mapRectToItem(Scene::root(), item()->boundingRect());
    QRectF list(control.bottomLeft(), m_Dropdown->size());
    // On a screen 800 wide, a list of 150 under a control from 700 to 780 would end at 850, so it
    // is moved to end at 780 with the control.
    if (list.left() < 0 || list.right() > Scene::root()->width())
        list.moveRight(control.right());
    // A list too tall for the space below goes above the control. If it does not fit there either,
    // it starts at the top of the screen and may cover the control.
    if (list.bottom() > Scene::root()->height())
        list.moveTop(std::max(control.top() - list.height(), 0.0));
    m_Dropdown->setPosition(list.topLeft());
}

void DropdownBase::CreateBlocker()
{
    auto* blocker = Template::find("dropdown_blocker").instantiate<Button>(Scene::root());
    blocker->setObjectName("Blocker");
    // One step below the list, so that the rows still get their clicks and the blocker takes those
    // beside them.
    blocker->setZ(k_SortingOrder - 1);
    blocker->onClick.add(this, &DropdownBase::Hide);
    m_Blocker = blocker;
}

void DropdownBase::Hide()
{
    // The blocker goes at the first call, so a second call during the fade starts no second task.
    if (!m_Blocker)
        return;
    fadeList(0);
    // Rows must not be toggled while the list fades.
    m_Dropdown->setEnabled(false);
    startTask([this]() -> Task {
        // Real time, like the fade itself, so that both end together even if game time is slowed
        // or stopped.
        co_await Wait::realSeconds(k_FadeTime);
        DestroyDropdownList();
    });
    DestroyBlocker();
    item()->forceActiveFocus();
}

void DropdownBase::fadeList(float opacity)
{
    // An opening fade may still be running, and two tweens would pull the opacity both ways.
    m_fade.kill();
    m_fade = Tween::fade(m_Dropdown, opacity, k_FadeTime).ease(Ease::Linear).realTime();
}

void DropdownBase::DestroyBlocker()
{
    Scene::destroy(std::exchange(m_Blocker, nullptr).get());
}

void DropdownBase::DestroyDropdownList()
{
    m_Items.clear();
    // The reference is cleared before the signal, so listeners already read expanded as false. The
    // signal also goes out when no list was open, as on disabling, so it does not prove a change.
    Scene::destroy(std::exchange(m_Dropdown, nullptr).get());
    emit expandedChanged();
}

#include "moc_DropdownBase.cpp"
