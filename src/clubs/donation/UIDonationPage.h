#pragma once

#include "engine/Engine.h"

class Button;
class ClubVO;
class GameEvent;
class Group;
class Image;
class Label;
class Slider;
class UIClubTutorial;

/// One step of the donation chooser: its number, its coins while chosen, and its light while within the choice.
class UIDonationStep : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Num) = nullptr;
    WIRED(Label*, m_Coins) = nullptr;
    /// Shown only while the step is the one chosen.
    WIRED(QQuickItem*, m_CoinsHolder) = nullptr;
    WIRED(QQuickItem*, m_LightPoint) = nullptr;
    WIRED(Group*, m_Group) = nullptr;

    void Init(int number, double coins);
    void SetSelected(bool selected);
    void SetLight(bool lit);
    void SetAlpha(float alpha);
};

/// The club's donation page: steps of the player's donation value, up to the donations left in the day; the club's
/// level, the next one and the coins still missing; and, with none left, a grey button and the time they come back.
class UIDonationPage : public Behaviour {
    Q_OBJECT

public:
    static inline const QColor k_GreyColor = QColor::fromRgbF(200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f);

    WIRED(Slider*, m_DonationBar) = nullptr;
    WIRED(Slider*, m_FillBar) = nullptr;
    WIRED(Button*, m_DonationBtn) = nullptr;
    /// The donate button's picture, which turns grey with no donations left.
    WIRED(Image*, m_DonationBtnImage) = nullptr;
    WIRED(Label*, m_Desc) = nullptr;
    WIRED(Label*, m_CurrentLevelText) = nullptr;
    WIRED(Label*, m_CurrentMaxMemberText) = nullptr;
    WIRED(Label*, m_NextLevelText) = nullptr;
    WIRED(Label*, m_NextMaxMemberText) = nullptr;
    WIRED(Label*, m_DonationNumberText) = nullptr;
    WIRED(QQuickItem*, m_DonationTimer) = nullptr;
    WIRED(Label*, m_DonationTimerText) = nullptr;
    WIRED(UIClubTutorial*, m_Tutorial) = nullptr;

    void Init(std::function<void(int steps)> donation, std::shared_ptr<ClubVO> club,
              std::function<void(int userId)> getDonationNextTime, std::function<bool()> isDonating);
    /// After a refusal for low balance, or the server's answer: the button is usable again and the page hides.
    void ShowResult(bool result);
    Q_INVOKABLE void GetDonationTime();
    Q_INVOKABLE void OnClickDonation();
    /// Ceiling of the chooser's value times its positions; 0 counts as 1.
    int GetCurrentStep() const;

    int m_LeftDonationTimes = 0;
    int m_MaxDonationTimes = 0;
    QString m_NextDonationTimeStr;
    QDateTime m_NextDonationTime;
    const List<Ref<UIDonationStep>>& steps() const { return m_DonationSteps; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void CheckState();
    void OnSelectStep(float value);
    void OnGetDonationNextTime(const GameEvent& event);
    void UpdateCountdown();
    void InitLevelInfo();

    List<Ref<UIDonationStep>> m_DonationSteps;
    std::shared_ptr<ClubVO> m_Club;
    std::function<void(int)> m_Donation;
    std::function<void(int)> m_GetDonationNextTimeForUserId;
    /// Whether a donation is still out, which keeps the button locked on a page opened again.
    std::function<bool()> m_IsDonating;
    Timer m_Countdown;
};
