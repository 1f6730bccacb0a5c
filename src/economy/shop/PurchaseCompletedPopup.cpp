#include "economy/shop/PurchaseCompletedPopup.h"

#include "core/Consts.h"
#include "core/events/EconomyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(PurchaseCompletedPopup)

namespace {

/// Shows how much a balance rose, or hides the label. Answers whether it rose.
bool showGain(Label* label, const QString& icon, const Value& before, const Value& after)
{
    const double balance = after.tryDouble().value_or(0);
    const double gain = balance - before.tryDouble().value_or(0);
    const bool hasRisen = balance > 0 && gain > 0;
    Scene::setActive(label, hasRisen);
    label->setText(icon + Utils::FormatBalance(gain));
    return hasRisen;
}

} // namespace

void PurchaseCompletedPopup::Init(const Dict& outcome)
{
    const bool hasCoins =
        showGain(m_CoinsText, TextMeshIconConst::CoinsIcon_02, outcome.get("balance_before"), outcome.get("balance"));
    showGain(m_ChipsText, R"(<sprite="balance_chip" index=0>)", outcome.get("chips_before"), outcome.get("chips"));

    m_BtnOk->onClick.add(this, [this, hasCoins] {
        if (hasCoins)
            EffectManager::getInstance()->Add("effect_popup_coins", eEffectLayer::PopupEffect);
        const Dict table;
        Events::instance().Raise(UIPurchaseCoinsCollect(table));
        Events::instance().Raise(ServerUserUpdateEvent(table));
        ClosePopup();
    });
}

#include "moc_PurchaseCompletedPopup.cpp"
