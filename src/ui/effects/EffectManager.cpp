/*
 * Adds effects to one of two layers, finds them again by object name, and plays lists of them one
 * after another. Requests for the wait effect are counted, so that overlapping ones share a veil,
 * which goes with the last request; each AddEffect for it therefore needs its own removeByName.
 * currentEffect is the effect added last, and onFrame moves a sequence on once that is gone.
 */
#include "ui/effects/EffectManager.h"

#include "core/diagnostics/QA.h"
#include "core/scene/TransformUtils.h"
#include "engine/base/Log.h"
#include "ui/effects/Messages.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/SimpleAssetList.h"

REGISTER_QML_TYPE(EffectManager)

using EffectNameConstants::m_EffectWait;

void EffectManager::onCreate()
{
    instance = this;
}

QQuickItem* EffectManager::getLayer(eEffectLayer layer) const
{
    return layer == eEffectLayer::PopupEffect ? m_EffectPopupLayer : m_EffectLayer;
}

QQuickItem* EffectManager::Add(const QString& effectName, eEffectLayer layer)
{
    // The wired list comes first, and the templates under Effects/ serve for names it does not
    // have.
    Template effect = m_EffectList ? m_EffectList->find(effectName) : Template();
    if (!effect)
        effect = Template::find("Effects/" + effectName);
    if (!effect)
        Log::defect("There is no effect named " + effectName);
    QQuickItem* added = Add(effect, layer);
    if (added && effectName == m_EffectWait)
        waitOverFrontPopup(added);
    return added;
}

void EffectManager::waitOverFrontPopup(QQuickItem* veil)
{
    // The veil leaves the close button of the popup under it free, so that a wait that is slow to end can be left;
    // once that popup is gone, the screen under it takes touches again while the request goes on.
    const Ref<PopupManager> popups = PopupManager::GetInstance();
    BasicPopup* waiting = popups ? popups->OnScreen() : nullptr;
    QQuickItem* popup = waiting ? waiting->item() : nullptr;
    veil->setProperty("free", QVariant::fromValue(popup ? Scene::findChild(popup, "close") : nullptr));
    veil->setProperty("over", QVariant::fromValue(popup));
    // freeOnWait reads this flag and gives its way out only to veils that were added with no popup
    // on screen.
    veil->setProperty("overPopup", popup != nullptr);
}

QQuickItem* EffectManager::Add(const Template& effect, eEffectLayer layer)
{
    currentEffect = TransformUtils::InstantiateUIElement(effect, getLayer(layer));
    return currentEffect;
}

void EffectManager::AddEffect(const QString& effectName)
{
    if (effectName == m_EffectWait) {
        Log::message("AddEffect wait count: " + QString::number(++WaitEffectCount));
        // The first request makes the count 1 and goes on to add the veil; later ones find it
        // there.
        if (WaitEffectCount > 1) {
            // A veil whose popup was left covers nothing; this request's screen is the one to cover now.
            for (QQuickItem* veil : effects()) {
                if (veil->objectName() == m_EffectWait && veil->property("abandoned").toBool())
                    waitOverFrontPopup(veil);
            }
            return;
        }
    }
    Add(effectName, eEffectLayer::PopupEffect);
}

void EffectManager::freeOnWait(QQuickItem* wayOut)
{
    for (QQuickItem* veil : effects()) {
        if (veil->objectName() == m_EffectWait && !veil->property("overPopup").toBool())
            veil->setProperty("free", QVariant::fromValue(wayOut));
    }
}

void EffectManager::removeByName(const QString& effectName)
{
    if (effectName == m_EffectWait) {
        // Stops at 0 on a surplus removal. From -1, the next two requests would count 0 and 1 and
        // add a veil each.
        WaitEffectCount = std::max(WaitEffectCount - 1, 0);
        Log::message("remove effect wait count: " + QString::number(WaitEffectCount));
        if (WaitEffectCount > 0)
            return;
    }
    // effects() returns a list of its own, so destroying items does not disturb the loop, and all
    // effects of that name go.
    for (QQuickItem* effect : effects()) {
        if (effect->objectName() == effectName) {
            QA::Log("Removing Effect by name " + effectName);
            Scene::destroy(effect);
        }
    }
}

bool EffectManager::IsEffectActive(const QString& effectName) const
{
    return std::ranges::any_of(effects(), [&](const QQuickItem* effect) {
        return effect->objectName() == effectName && Scene::isActive(effect);
    });
}

void EffectManager::removeAll()
{
    for (QQuickItem* effect : effects())
        Scene::destroy(effect);
    // The veils are gone too. With an old count left, the next request would take itself for a
    // later one and show no veil.
    WaitEffectCount = 0;
}

void EffectManager::removeCurrentEffect()
{
    // During a sequence this skips to the next effect, as onFrame then finds none current.
    Scene::destroy(std::exchange(currentEffect, nullptr).get());
}

List<QQuickItem*> EffectManager::effects() const
{
    List<QQuickItem*> all = Scene::children(m_EffectLayer);
    all.append(Scene::children(m_EffectPopupLayer));
    return all;
}

void EffectManager::addSequance(const List<Template>& effects, int startIndex, QQuickItem* notified,
                                const QString& callbackName, eEffectLayer layer)
{
    Add(effects[startIndex], layer);
    list = effects;
    lastIndex = startIndex;
    target = notified;
    callback = callbackName;
}

void EffectManager::onFrame()
{
    // Any effect added meanwhile becomes the current one, and the sequence waits for that too.
    if (list.empty() || currentEffect)
        return;
    // Started at 0 with three effects, this plays 1 and 2, and at 3 the sequence is over.
    if (list.hasIndex(++lastIndex)) {
        Add(list[lastIndex], eEffectLayer::NormalEffect);
        return;
    }
    // Cleared before the message, so that it is sent once and its receiver can start a new
    // sequence.
    list.clear();
    sendMessage(target, callback);
}

#include "moc_EffectManager.cpp"
