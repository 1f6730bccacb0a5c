#pragma once

#include "engine/scene/Behaviour.h"

class SimpleAssetList;

/// `PopupEffect` lies over the popups, `NormalEffect` between them and the view.
enum class eEffectLayer { PopupEffect, NormalEffect };

namespace EffectNameConstants {
inline const QString m_EffectWait = QStringLiteral("effect_wait");
inline const QString m_EffectWaitSecretPurchase = QStringLiteral("effect_wait_secret_purchase");
} // namespace EffectNameConstants

/// Shows named visual effects on two layers, and counts the requests for the one waiting spinner.
/// A built-in effect is a template in a folder named Effects.
class EffectManager : public Behaviour {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_EffectLayer);
    WIRED(QQuickItem*, m_EffectPopupLayer);
    WIRED_OPTIONAL(SimpleAssetList*, m_EffectList);
    /// The open requests for "effect_wait".
    int WaitEffectCount = 0;

    static inline Ref<EffectManager> instance;
    static Ref<EffectManager> getInstance() { return instance; }

    /// The effect starts after the caller has returned, so it can still be set up. An unknown name is a defect, and
    /// gives null.
    QQuickItem* Add(const QString& effectName, eEffectLayer layer);
    QQuickItem* Add(const Template& effect, eEffectLayer layer);
    /// Adds on the popup layer. Match every "effect_wait" with one `removeByName`.
    void AddEffect(const QString& effectName);
    /// Leaves `wayOut` uncovered on the wait veils that went up over no popup: a screen's own way out of its wait.
    void freeOnWait(QQuickItem* wayOut);
    void removeByName(const QString& effectName);
    bool IsEffectActive(const QString& effectName) const;
    void removeAll();
    void removeCurrentEffect();

    /// Plays the effects one after another, each until it removes itself, and then calls the invokable method
    /// `callbackName` on the components of `notified` that have one.
    void addSequance(const List<Template>& effects, int startIndex, QQuickItem* notified, const QString& callbackName,
                     eEffectLayer layer);
    QQuickItem* getLayer(eEffectLayer layer) const;

private:
    void onCreate() override;
    void onFrame() override;
    List<QQuickItem*> effects() const;
    void waitOverFrontPopup(QQuickItem* veil);

    Ref<QQuickItem> currentEffect;
    List<Template> list;
    int lastIndex = 0;
    Ref<QQuickItem> target;
    QString callback;
};
