#pragma once

#include "engine/scene/Behaviour.h"

class GameVO;
class SocialUserVO;
class WheelVO;

namespace HourlyBonus {

class HourlyBonusViewPresentor;

/// What the hourly widget reads and asks: the cycle as the server last gave it, and the collect request.
class HourlyBonusModel : public Tracked {
public:
    HourlyBonusModel();
    ~HourlyBonusModel();

    /// The backend confirmed a collect.
    Callbacks<> HourlyCollect;
    /// A wheel's spin was answered, whichever wheel it was.
    Callbacks<> WheelCollect;

    void CallCollectHourly();
    void Unsubscribe();

    double TimeTillHourlyCollect() const;
    int BonusCollectedAmount() const;
    int BonusCollectedMaxAmount() const;
    double BonusAmount() const;
    /// The paid wheel's offer, or null.
    const std::shared_ptr<WheelVO>& Wheel() const { return m_Wheel; }

private:
    std::shared_ptr<WheelVO> m_Wheel;
    GameVO* m_GameVO = nullptr;
    SocialUserVO* m_UserVO = nullptr;
};

/// The hourly bonus at the lobby's edge: every frame it picks the countdown, the collect or the spin face from the
/// cycle, and its taps collect, open the free wheel, or open the paid one.
class HourlyBonusController : public Behaviour {
    Q_OBJECT

public:
    Q_INVOKABLE void OnHourlyCollect();
    Q_INVOKABLE void OnWheelSpin();
    Q_INVOKABLE void OnShowPurchase();

    /// Whether a collect or a spin waits for its answer.
    bool IsClicked() const { return m_Clicked; }
    HourlyBonusModel* Model() const { return m_Model.get(); }

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void updateState();
    void onHourlyCollect();
    void onWheelCollect();
    /// Lets go of a tap whose request came to nothing.
    void release();

    std::unique_ptr<HourlyBonusModel> m_Model;
    Ref<HourlyBonusViewPresentor> m_View;
    bool m_Clicked = false;
};

} // namespace HourlyBonus
