/*
 * Opens and locks a toggle of the purchase panel, shows its cards as free or with their cost, and
 * raises an event with the multiple when a multiple's toggle turns on.
 */
#include "rooms/classic/purchase/BuyCardButton.h"

#include "core/events/RoomEvents.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(BuyCardButton)
REGISTER_QML_TYPE(MultiplayerMultiple)

Toggle& BuyCardButton::toggle() const
{
    return *require<Toggle>();
}

bool BuyCardButton::IsOn() const
{
    return toggle().isOn();
}

void BuyCardButton::setIsOn(bool on)
{
    toggle().setOn(on);
}

void BuyCardButton::lock(bool isLocked)
{
    toggle().setInteractable(!isLocked);
    // Locking leaves the toggle as it is and unlocking turns it off. The two marks read it
    // afterwards, so they stay with a chosen button and go when it is opened again.
    if (!isLocked)
        setIsOn(false);
    Scene::setActive(m_Corner, IsOn());
    Scene::setActive(m_Mark, IsOn());
}

void BuyCardButton::ChangePrice(int price, int freeCards)
{
    // With 4 cards, 1 of them free, and a price of 50, the label shows 150. With 4 or more free
    // this is zero or negative, and the free label takes its place.
    const int paidCards = m_Amount - freeCards;
    Scene::setActive(m_Free, paidCards <= 0);
    Scene::setActive(m_Price, paidCards > 0);
    if (paidCards > 0)
        m_Price->setText(Utils::FormatBalance(static_cast<double>(paidCards) * price));
}

void MultiplayerMultiple::onCreate()
{
    require<Toggle>()->onValueChanged.add(this, [this](bool on) {
        if (on)
            Events::instance().Raise(UIMultiplayerChangeMultiple{{"multiple", m_Multiple}});
    });
}

void MultiplayerMultiple::Init(float multiple)
{
    m_Multiple = multiple;
    m_TextMultiple->setText("x" + Value(multiple).text());
}

#include "moc_BuyCardButton.cpp"
