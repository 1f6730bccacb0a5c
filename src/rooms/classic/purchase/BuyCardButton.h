// The toggles of the classic room's purchase panel. The object of each is a `Toggle`.
#pragma once

#include "engine/Engine.h"

class Label;
class Toggle;

/// One number of cards, with its price.
class BuyCardButton : public Behaviour {
    Q_OBJECT

public:
    WIRED(int, m_Amount) = 1;
    WIRED(Label*, m_Price);
    WIRED(Label*, m_Free);
    /// Both show on the chosen one.
    WIRED(QQuickItem*, m_Corner);
    WIRED(QQuickItem*, m_Mark);

    Toggle& toggle() const;
    bool IsOn() const;
    void setIsOn(bool on);

    void Init(int /*price*/) { Reset(); }
    void Reset() { lock(false); }
    /// A choice has been made, whether this or another.
    void Selected() { lock(true); }
    /// `price` is that of one card.
    void ChangePrice(int price, int freeCards = 0);

private:
    void lock(bool isLocked);
};

/// One multiple, for a panel that lists them instead of stepping through them.
class MultiplayerMultiple : public Behaviour {
    Q_OBJECT

public:
    WIRED(float, m_Multiple) = 1;
    WIRED(Label*, m_TextMultiple);

    void Init(float multiple);

private:
    void onCreate() override;
};
