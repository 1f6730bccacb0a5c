// The stages that the prize wheels stand on: the free wheel's plain one, and the paid wheel's show with curtains,
// lights, its price and its countdown.
#pragma once

#include "ui/popups/BasicPopup.h"

class Button;
class Group;
class Image;
class Label;
class ProductVO;
class WheelVO;

/// Fades its decorations in.
class WheelScreenViewPresenter : public Behaviour {
    Q_OBJECT

public:
    /// Each fades as a whole.
    WIRED(List<Group*>, m_OtherObjects);

    Callbacks<> ElementsAppear;
    Callbacks<> TurnLightsOn;

    virtual void Show();
    /// Runs `done` at once.
    virtual void TurnOffLights(const Action& done);
    virtual void SetPriceText(const QString& price, bool bought);
    virtual void ResetSpinButton() {}

protected:
    void onStart() override;
    void onDisable() override;
    void hideDecorations();
};

/// The buy prompt, with the best black-wedge prize.
class PaidWheelPrompt : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Label*, m_BonusText);
    WIRED(Button*, m_BuyPriceButton);
    WIRED_OPTIONAL(Label*, m_BuyPriceText);

    Action OnClick;

    void SetPromptBonus(qint64 value);
    void SetBuyPrice(bool bought, const QString& price);

private:
    void onCreate() override;
};

/// The countdown while the paid wheel cannot be bought again.
class PaidWheelTimerPrompt : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_TimerText);
    WIRED(Label*, m_WedgeText);

    Action OnComplete;

    void SetTimer(int seconds);
    void SetWedge(qint64 value);
    void Countdown(float elapsed);
    double Duration() const { return duration; }

private:
    void onDestroy() override;

    double duration = 0;
    Timer m_Timer;
};

/// Lights the inner wedges of the listed slices with a glow that runs back and forth through its frames.
class BlackInner : public Behaviour {
    Q_OBJECT

public:
    WIRED(List<Sprite>, m_EffectSprites);

    void SetInnerAngle(const List<int>& indexes);
    /// The frame that the next step shows.
    int Index() const { return index; }
    void Step();
    const List<Ref<QQuickItem>>& InnerList() const { return m_InnerList; }
    const List<Ref<Image>>& EffectList() const { return m_EffectList; }

private:
    void onCreate() override;
    void onDestroy() override;
    List<int> shown() const;

    List<Ref<QQuickItem>> m_InnerList;
    List<Ref<Image>> m_EffectList;
    List<int> showIndexList;
    Timer m_Timer;
    int index = 0;
};

class PaidWedgeWheelInner : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(QQuickItem*, m_BgInnerPObj);
    WIRED_OPTIONAL(QQuickItem*, m_WedgeInnerPObj);
    WIRED(BlackInner*, m_BlackInner);
};

/// The paid wheel's stage.
class PaidWheelScreenViewPresenter : public WheelScreenViewPresenter {
    Q_OBJECT

public:
    WIRED(Group*, m_BackgroundLights);
    WIRED_OPTIONAL(QQuickItem*, m_TitleObj);
    WIRED(QQuickItem*, m_CurtainLeft);
    WIRED(QQuickItem*, m_CurtainRight);
    WIRED(QQuickItem*, m_CloseButton);
    WIRED(Group*, m_LightsOnFrame);
    WIRED(QQuickItem*, m_Halo);
    WIRED(Button*, m_SpinButton);
    WIRED(Label*, m_Price);
    WIRED(Button*, m_CloseBtn);
    WIRED(PaidWheelPrompt*, m_PaidWheelPrompt);
    WIRED(PaidWheelTimerPrompt*, m_PaidWheelTimerPrompt);
    WIRED(float, m_LeftCurtainPosition) = -1433;
    WIRED(float, m_RightCurtainPosition) = 1444;
    WIRED(List<Group*>, m_CeilingLightsLeft);
    WIRED(List<Group*>, m_CeilingLightsRight);
    WIRED(List<Group*>, m_StageLightsLeft);
    WIRED(List<Group*>, m_StageLightsRight);
    WIRED(List<Group*>, m_Spotlights);
    WIRED(List<Group*>, m_Stars);
    WIRED(List<QQuickItem*>, m_FlowLights);

    void Init(const std::shared_ptr<ProductVO>& product, bool bought);
    void Show() override;
    void SetPriceText(const QString& price, bool bought) override;
    void ResetSpinButton() override;

private:
    void onCreate() override;
    void onStart() override;
    void onDisable() override;
    void reset();
    void lightUp();
    Task switchOn(List<Ref<Group>> lights);

    Tween m_ButtonTween;
};

/// Offers the shop's wheel product, and buys it.
class PromotionWheel : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Label*, m_Price);

    Q_INVOKABLE void OnClick();

private:
    void onStart() override;

    std::shared_ptr<WheelVO> m_Wheel;
    std::shared_ptr<ProductVO> m_Product;
};
