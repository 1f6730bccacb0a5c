#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class SimpleAssetList;
class UIClickBackButtonEvent;
class UIPopupCloseEvent;

/// The one queue of popups. It shows the head, with a blocker under it that dims everything else and takes its touches.
///
/// `allowClose` lets a tap beside the popup close it. `instanceName` is the popup's id, which its events carry; when
/// empty it is the template's name. `forceDisplay` puts the popup in front of the one on screen.
class PopupManager : public Behaviour {
    Q_OBJECT

public:
    using PopupCallback = std::function<void(BasicPopup*)>;

    WIRED_OPTIONAL(SimpleAssetList*, m_PreloadedPopupList);
    WIRED(Button*, m_RaycastBlock);

    static Ref<PopupManager> GetInstance() { return m_Instance; }

    /// Null when neither the preloaded list nor "Popups/" has a template of that name.
    BasicPopup* AddPopup(const QString& popupName, bool allowClose = true, const QString& instanceName = {},
                         bool forceDisplay = false);
    BasicPopup* AddPopup(const Template& popup, bool allowClose = true, const QString& instanceName = {},
                         bool forceDisplay = false);
    /// `AddPopup<ShopPopup>("popup_bank")` gives the popup as its own class, or null.
    template <class Popup, class... Arguments> Popup* AddPopup(Arguments&&... arguments)
    {
        return qobject_cast<Popup*>(AddPopup(std::forward<Arguments>(arguments)...));
    }
    BasicPopup* AddClosablePopup(const QString& popupName) { return AddPopup(popupName); }
    BasicPopup* AddClosablePopup(const Template& popup) { return ShowPopup(popup); }
    BasicPopup* ShowPopup(const Template& popup, bool allowClose = true, const QString& instanceName = {});
    BasicPopup* ForceShowPopup(const Template& popup, bool allowClose = true, const QString& instanceName = {});

    /// For a template in the bundle of the same name. It puts up the spinner, which after a successful load is for
    /// `onLoad` or the popup to remove. `onLoad` gets null when the bundle lacks the template or cannot be had.
    void AddPopupAssetBundle(const QString& popupName, PopupCallback onLoad, bool allowClose = true,
                             const QString& instanceName = {}, bool forceDisplay = false);
    /// Loads a built-in template behind the spinner and queues it. For the caller to start.
    Task AsyncAddPopup(QString popupName, bool allowClose, PopupCallback onComplete);

    /// Closes the popup if it is on screen, and drops it without an event if it waits.
    void RemovePopup(BasicPopup* popup);
    void CloseAll() { CloseAllBut({}); }
    /// Leaves the popups with these ids where they are.
    void CloseAllBut(const List<QString>& instanceNames);

    /// Whether a popup is on screen.
    bool HasPopup() const;
    /// The popup on screen, or null.
    BasicPopup* OnScreen() { return HasPopup() ? head() : nullptr; }
    /// Whether a popup of that id is on screen or waits.
    bool HasPopup(const QString& instanceName) const;
    /// Shows or hides the blocker; `blockClicks` lets a tap on it close the head.
    void BlockClicks(bool toEnable, bool blockClicks);
    Template GetPopupFromList(const QString& popupName) const;
    /// Whether the popup can be opened by name without a bundle: a control that would open none need not be drawn.
    bool HasTemplate(const QString& popupName) const;

private:
    void onCreate() override;
    void onDestroy() override;
    /// Makes the popup, hidden unless it is to be shown next.
    BasicPopup* create(const Template& popup, bool allowClose, const QString& instanceName, bool isNext);
    BasicPopup* head();
    void show();
    void drop(BasicPopup* popup);
    void onPopupClose(const UIPopupCloseEvent& event);
    void onBackButton(const UIClickBackButtonEvent& event);

    static inline Ref<PopupManager> m_Instance;
    List<Ref<BasicPopup>> m_PopupQueue;
};
