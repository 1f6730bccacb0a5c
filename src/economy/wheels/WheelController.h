// The prize wheel popup: the free hourly wheel, the paid wheel, and wheels that were bought or won.
#pragma once

#include "engine/base/Value.h"
#include "engine/scene/Behaviour.h"

class AnimationEvent;
class BasicPopup;
class Button;
class Group;
class Label;
class ProductVO;
class VOSource;
class WheelScreenViewPresenter;
class WheelVO;

namespace HourlyBonus {

class HourlyWheelScript;
class WheelPrizeViewPresenter;

/// Sends the spins, and sees that what an answered spin pays is applied whatever became of its popup: a purchased
/// wheel is used up when the answer comes, and a prize that the popup did not collect reaches the balances when the
/// popup goes, or when the answer comes after it.
class WheelModel {
public:
    void SpinWheel();
    void SpinPurchasedWheel();
    /// The popup flies the prize's coins, which count it into the balances.
    void PrizeCollected();
    /// The popup has gone.
    void Leave();

    /// The value of the last spin's answer.
    qint64 ValueToRewardForWheel = 0;

    struct Spin;

private:
    void send(const QString& action);

    std::shared_ptr<Spin> m_Spin;
};

/// On the root of both wheel popups. The opener calls one set-up when the popup has loaded.
class WheelController : public Behaviour {
    Q_OBJECT
    /// A spin was asked for and not refused: for the template to put the spin button away.
    Q_PROPERTY(bool spinAsked READ IsSpinAsked NOTIFY spinAskedChanged)
    /// The spin's answer is slow to come: for the template to offer a way out, since the answer pays without the wheel.
    Q_PROPERTY(bool answerIsLate READ IsAnswerLate NOTIFY spinAskedChanged)

public:
    WIRED(WheelPrizeViewPresenter*, m_PrizeViewPresenter);
    WIRED(QQuickItem*, m_Prize);
    WIRED(Label*, m_CoinPrizeAmount);
    WIRED(VOSource*, m_MusicSource);
    WIRED(AudioClip, m_WinStopSound);
    WIRED(AudioClip, m_SpinSound);
    WIRED(AudioClip, m_LightsSwitchedOn);
    WIRED(AudioClip, m_ElementsAppear);
    WIRED(AudioClip, m_WinScreenMusic);
    WIRED(AudioClip, m_CoinsFall);
    WIRED(AudioClip, m_LobbyMusic);

    /// Opens the paid wheel of an offer while the shop can sell it: the hourly widget's way in, and, in front of
    /// whatever shows, the banners'.
    static void OpenPaidWheelOffer(const std::shared_ptr<WheelVO>& wheel, bool inFront = false);

    virtual void InitFreeWheel();
    void SetPurchasedWheel(const std::shared_ptr<ProductVO>& product);
    void SetWheelValues(const std::shared_ptr<ProductVO>& product);
    void InitUseExternalData(const std::shared_ptr<WheelVO>& wheel);
    void InitUseLocalData();
    void InitPaidWheel(const std::shared_ptr<ProductVO>& product);
    void InitWheel(const std::shared_ptr<ProductVO>& product) { m_Product = product; }
    void InitWheel(const std::shared_ptr<WheelVO>& wheel) { m_Wheel = wheel; }
    Q_INVOKABLE void ClosePopup();

    Q_INVOKABLE virtual void OnSpinClick();
    Q_INVOKABLE void OnSpinPaidWheelClicked();
    Q_INVOKABLE void OnCollect();
    Q_INVOKABLE void OnPaidWheelCollect();

    bool IsPurchased = false;
    HourlyWheelScript* Disc() const { return m_WheelSpinScript.get(); }
    const WheelModel& Model() const { return m_Model; }
    const std::shared_ptr<ProductVO>& Product() const { return m_Product; }
    bool IsSpinAsked() const { return firstClick; }
    bool IsAnswerLate() const { return m_AnswerIsLate; }

signals:
    void spinAskedChanged();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    virtual void onFinishSpin();

private:
    /// The paid wheel's set-up, which closes the popup when it cannot be done.
    void InitUI();
    /// The sounds of the stage, the spin and the prize, each heard once.
    void linkHandlers();
    void onElementAppear();
    void onLightsOn();
    void onStartSpin();
    void onCoinStack();
    void onPrizeAppear();
    void onPrizeLightsOn();
    void askSpin();
    /// The awaited answer came, or the request ended without one.
    void stopAwaiting();
    void onUIStartSpinEvent(const Dict& result);
    void showLeaveDialog();
    /// Adds the coins and tells everybody of the new balance.
    void collectPrize();
    BasicPopup* popup() const;

    Ref<HourlyWheelScript> m_WheelSpinScript;
    Ref<WheelScreenViewPresenter> m_WheelScreen;
    WheelModel m_Model;
    std::shared_ptr<WheelVO> m_Wheel;
    std::shared_ptr<ProductVO> m_Product;
    Dict m_SpinResult;
    /// The request whose answer this wheel waits for, if any.
    QString m_AwaitedAction;
    bool m_AnswerIsLate = false;
    bool firstClick = false;
    bool firstCollectCall = false;
};

} // namespace HourlyBonus
