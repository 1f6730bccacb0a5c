#include "ui/popups/PopupManager.h"

#include "core/assets/AssetManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/CoreEvents.h"
#include "engine/widgets/Controls.h"
#include "ui/effects/EffectManager.h"
#include "ui/popups/SimpleAssetList.h"

REGISTER_QML_TYPE(PopupManager)

namespace {

Template builtInPopup(const QString& popupName)
{
    return Template::find("Popups/" + popupName);
}

void addSpinner()
{
    EffectManager::instance->AddEffect(EffectNameConstants::m_EffectWait);
}

void removeSpinner()
{
    EffectManager::instance->removeByName(EffectNameConstants::m_EffectWait);
}

} // namespace

void PopupManager::onCreate()
{
    m_Instance = this;
    BlockClicks(false, true);
    Events::instance().AddListener(this, &PopupManager::onPopupClose);
    Events::instance().AddListener(this, &PopupManager::onBackButton);
    m_RaycastBlock->onClick.add(this, [this] {
        if (BasicPopup* popup = head())
            popup->Dismiss();
    });
}

void PopupManager::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

Template PopupManager::GetPopupFromList(const QString& popupName) const
{
    return m_PreloadedPopupList ? m_PreloadedPopupList->find(popupName) : Template();
}

BasicPopup* PopupManager::AddPopup(const QString& popupName, bool allowClose, const QString& instanceName,
                                   bool forceDisplay)
{
    Template popup = GetPopupFromList(popupName);
    if (!popup)
        popup = builtInPopup(popupName);
    return popup ? AddPopup(popup, allowClose, instanceName, forceDisplay) : nullptr;
}

BasicPopup* PopupManager::AddPopup(const Template& popup, bool allowClose, const QString& instanceName,
                                   bool forceDisplay)
{
    return forceDisplay ? ForceShowPopup(popup, allowClose, instanceName) : ShowPopup(popup, allowClose, instanceName);
}

BasicPopup* PopupManager::ShowPopup(const Template& popup, bool allowClose, const QString& instanceName)
{
    BasicPopup* made = create(popup, allowClose, instanceName, !head());
    m_PopupQueue.push_back(made);
    if (head() == made)
        show();
    return made;
}

BasicPopup* PopupManager::ForceShowPopup(const Template& popup, bool allowClose, const QString& instanceName)
{
    BasicPopup* made = create(popup, allowClose, instanceName, true);
    m_PopupQueue.insertAt(0, made);
    show();
    return made;
}

BasicPopup* PopupManager::create(const Template& popup, bool allowClose, const QString& instanceName, bool isNext)
{
    auto* made = popup.instantiate<BasicPopup>(item());
    if (!instanceName.isEmpty())
        made->setName(instanceName);
    // One that waits is hidden until its turn. One shown at once stays as it is made: hiding and showing it again
    // would stop and start everything in it that runs while it is visible.
    if (!isNext)
        made->setActive(false);
    if (!allowClose)
        made->m_AllowBackgroundClose = false;
    return made;
}

void PopupManager::AddPopupAssetBundle(const QString& popupName, PopupCallback onLoad, bool allowClose,
                                       const QString& instanceName, bool forceDisplay)
{
    addSpinner();
    auto onTemplate = [=, this](const Template& popup) {
        BasicPopup* made = popup ? AddPopup(popup, allowClose, instanceName, forceDisplay) : nullptr;
        if (onLoad)
            onLoad(made);
        if (!made)
            removeSpinner();
    };
    // A failed download is told like a bundle without the template, so that the opener can let go of its taps.
    const auto onError = [onTemplate] { onTemplate(Template()); };
    if (const Template preloaded = GetPopupFromList(popupName))
        onTemplate(preloaded);
    else
        startTask(AssetManager::instance->GetAssetBundleByName(popupName, popupName, onTemplate, onError));
}

bool PopupManager::HasTemplate(const QString& popupName) const
{
    return GetPopupFromList(popupName) || builtInPopup(popupName);
}

Task PopupManager::AsyncAddPopup(QString popupName, bool allowClose, PopupCallback onComplete)
{
    addSpinner();
    // The manager takes the spinner down, so that it goes even when the caller is stopped first.
    callLater(0, removeSpinner);
    co_await Wait::nextFrame();

    const Template popup = builtInPopup(popupName);
    BasicPopup* made = popup ? ShowPopup(popup, allowClose) : nullptr;
    if (onComplete)
        onComplete(made);
}

BasicPopup* PopupManager::head()
{
    m_PopupQueue.removeIf([](const Ref<BasicPopup>& popup) { return !popup; });
    return m_PopupQueue.empty() ? nullptr : m_PopupQueue.front().get();
}

void PopupManager::show()
{
    BasicPopup* popup = head();
    if (popup && (!popup->isActiveSelf() || !popup->m_loaded)) {
        popup->setActive(true);
        popup->m_loaded = true;
        // A popup that fails to load must still get its blocker, or nothing could close it.
        if (!popup->hasClosed())
            shielded([popup] { popup->load(); });
    }

    // Loading may have closed that popup, or forced another in front of it.
    popup = head();
    BlockClicks(popup != nullptr, !popup || popup->m_AllowBackgroundClose);
    if (popup) {
        Scene::setAsLastSibling(m_RaycastBlock);
        Scene::setAsLastSibling(popup->item());
    }
}

void PopupManager::BlockClicks(bool toEnable, bool blockClicks)
{
    Scene::setActive(m_RaycastBlock, toEnable);
    if (toEnable)
        m_RaycastBlock->setInteractable(blockClicks);
}

void PopupManager::onPopupClose(const UIPopupCloseEvent& event)
{
    // Several popups may share an id, so the name decides only when the event was raised by hand.
    const QString id = event.param.get("name").text();
    BasicPopup* closed = m_PopupQueue.firstWhere([](BasicPopup* popup) { return popup && popup->hasClosed(); });
    if (!closed)
        closed = m_PopupQueue.firstWhere([&](BasicPopup* popup) { return popup && popup->name() == id; });

    const bool screenChanges = closed == head();
    if (closed)
        drop(closed);
    if (screenChanges)
        show();
}

void PopupManager::drop(BasicPopup* popup)
{
    if (!m_PopupQueue.removeOne(popup))
        return;
    popup->m_closed = true;
    popup->destroyObject();
}

void PopupManager::onBackButton(const UIClickBackButtonEvent& event)
{
    BasicPopup* popup = head();
    if (popup && event.Action == UIClickBackButtonEvent::BackAction::ClosePopup && popup->m_CanCloseByBackButton)
        popup->Dismiss();
}

void PopupManager::RemovePopup(BasicPopup* popup)
{
    if (popup && popup == head())
        popup->Dismiss();
    else
        drop(popup);
}

void PopupManager::CloseAllBut(const List<QString>& instanceNames)
{
    for (const Ref<BasicPopup>& popup : List<Ref<BasicPopup>>(m_PopupQueue)) {
        if (popup && !popup->hasClosed() && !instanceNames.contains(popup->name()))
            popup->Dismiss();
    }
    // A close action may have opened another popup, which keeps the blocker.
    show();
}

bool PopupManager::HasPopup() const
{
    return m_RaycastBlock && Scene::isActiveSelf(m_RaycastBlock);
}

bool PopupManager::HasPopup(const QString& instanceName) const
{
    bool found = false;
    for (const Ref<BasicPopup>& popup : m_PopupQueue) {
        if (popup && popup->name() == instanceName) {
            QA::Log("HasPopup: " + popup->name() + " matches " + instanceName);
            found = true;
        }
    }
    return found;
}

#include "moc_PopupManager.cpp"
