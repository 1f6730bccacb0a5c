#pragma once

#include "engine/base/Callbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class DropdownBase;
class Image;
class Label;
class Toggle;

/// One choice of a dropdown.
struct OptionData {
    QString text;
    Sprite image;
    bool selected = false;
};

/// One row of a dropdown's open list.
class DropdownItem : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Label*, m_Text);
    WIRED_OPTIONAL(Image*, m_Image);
    WIRED(Toggle*, m_Toggle);

    Q_INVOKABLE void OnPointerEnter() { item()->forceActiveFocus(); }
    Q_INVOKABLE void OnCancel();
    /// Moves the focus to the next row (1) or the previous one (-1).
    Q_INVOKABLE void Navigate(int step);

private:
    friend class DropdownBase;
    Ref<DropdownBase> m_dropdown;
};

/// What both dropdowns share: the options, the caption, and the list that opens over everything else.
/// It stands on a button, whose click opens the list.
class DropdownBase : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(bool expanded READ IsExpanded NOTIFY expandedChanged)

public:
    /// The list: something with a scroll view inside. It gives the list's greatest height.
    WIRED(Template, m_Template);
    /// One row, which carries a `DropdownItem`.
    WIRED(Template, m_ItemTemplate);
    WIRED_OPTIONAL(Label*, m_CaptionText);
    WIRED_OPTIONAL(Image*, m_CaptionImage);

    const List<OptionData>& options() const { return m_Options; }
    /// None of these touches the value.
    void AddOptions(const List<OptionData>& options);
    void AddOptions(const List<QString>& texts);
    void AddOptions(const List<Sprite>& images);
    Q_INVOKABLE void addTexts(const QStringList& texts) { AddOptions(List<QString>(texts.begin(), texts.end())); }
    void ClearOptions();

    Label* captionText() const { return m_CaptionText; }
    void setCaptionText(Label* label);
    void setCaptionImage(Image* image);
    virtual void RefreshShownValue() = 0;

    /// Does nothing while a list is open or still closing.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    bool IsExpanded() const { return m_Dropdown != nullptr; }

signals:
    void expandedChanged();

protected:
    void onCreate() override;
    void onDisable() override;
    virtual bool isChosen(int index) const = 0;
    virtual void onItemToggled(int index, Toggle& toggle) = 0;
    void showCaption(const OptionData& option);

    List<OptionData> m_Options;
    List<Ref<DropdownItem>> m_Items;

private:
    friend class DropdownItem;
    QString templateFault() const;
    void CreateDropdownList();
    void CreateItem(int index, QQuickItem* content);
    void placeList();
    void CreateBlocker();
    void DestroyBlocker();
    void DestroyDropdownList();
    void fadeList(float opacity);

    Ref<QQuickItem> m_Dropdown;
    Ref<QQuickItem> m_Blocker;
    Tween m_fade;
};
