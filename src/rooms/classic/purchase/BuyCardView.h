#pragma once

#include "backend/records/FreeGameVO.h"
#include "engine/Engine.h"

class Button;
class BuyCardButton;
class Image;
class Label;

/// The classic room's purchase panel: the stake, the number of cards, and then the wait for the round.
/// The room works out every price and prize, and hands them in.
class BuyCardView : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Title);
    /// The request to wait, and then the seconds that are left.
    WIRED(Label*, m_Tips);
    WIRED(Label*, m_PrizeText);
    WIRED_OPTIONAL(Label*, m_PrizeText1);
    /// Kept hidden: a bought round stands. The room can still cancel one through its connection.
    WIRED(Button*, m_CancelBtn);
    WIRED(Button*, m_MultipleMinus);
    WIRED(Button*, m_MultiplePlus);
    WIRED(Image*, m_MultipleBar);
    /// One for each of the room's multiples.
    WIRED(List<Sprite>, m_MultipleBarSprites);
    WIRED(QQuickItem*, m_CardsGroup);
    WIRED(QQuickItem*, m_TimerBG);
    /// The stepper and the prize, which rise to the middle of their parent after a purchase.
    WIRED(QQuickItem*, m_MultiplesUI);
    WIRED(QQuickItem*, m_FreeCardObj);
    /// Shows while the chosen multiple is one that free cards pay for.
    WIRED(QQuickItem*, m_FreeCardIconObj);
    /// Shows while the player has free cards for this room.
    WIRED(QQuickItem*, m_FreeCardMarkObj);
    WIRED(Label*, m_FreeCardCountText);

    int m_GameID = 0;

    void Init(double cardPrice, int prize, int multipleIndex);
    void Reset();
    void SynCard(double cardPrice);
    /// What that many cards cost at this price once the free cards of the chosen multiple have paid for theirs.
    double ChargeFor(double cardPrice, int amount) const;
    void SynFreeStatus(double cardPrice) { SynCard(cardPrice); }
    void OnMultipleChange(double cardPrice, int prize, int multipleIndex);

    /// Shows that many cards as bought.
    void SelectCard(int count);
    void ResponseBuyCard(bool ok);
    void ResponseCancelBuyCard(bool ok);
    void DisableCancel();
    void UpdateTimer(int seconds);

    void FadeIn();
    void FadeOut();
    void Hide() { setActive(false); }

private:
    void onCreate() override;
    void OnValueChanged(bool on);
    void OnClickCancel();
    void lockChoice(int amount);
    void showPrize(int bingos);
    void showStepper();
    FreeGameVO::SpinStatus freeCards() const;

    List<Ref<BuyCardButton>> m_Cards;
    int m_MultipleIndex = 0;
    int m_BingoPrize = 0;
    int m_BuyCardAmount = 1;
    bool m_IsSelected = false;
    /// The cards have been dealt.
    bool m_IsGetCard = false;
    /// A cancellation awaits its answer.
    bool m_InProcess = false;
    Tween m_Rise;
    Tween m_Fade;
};
