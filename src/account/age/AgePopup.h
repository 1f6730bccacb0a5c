#pragma once

#include "ui/popups/BasicPopup.h"

class AgeVO;
class Button;
class DropdownWithTitle;
class Label;

/// The age gate, "popup_age": the player gives a birth date, from which the age is worked out here and sent. Under
/// the backend's limit, the gate counts down to the end of a lock before it asks again. It leaves only by an allowed
/// answer or by logging out.
class AgePopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_InputView);
    WIRED(DropdownWithTitle*, m_Year);
    WIRED(DropdownWithTitle*, m_Month);
    WIRED(DropdownWithTitle*, m_Day);
    /// How many years the list offers, from this one back.
    WIRED(int, m_Years) = 50;
    WIRED(Button*, m_ConfirmBtn);
    WIRED(Label*, m_TextTip);
    WIRED(QQuickItem*, m_CountDownView);
    WIRED(Label*, m_TextTimer);
    WIRED(Button*, m_LogoutBtn);

    int m_CurrentYear = 0;
    std::shared_ptr<AgeVO> m_Age;

    AgePopup();

    /// The year of the chosen entry.
    int SelectYear() const;
    void SetDays();
    void SetTime();
    void OnConfirm();
    void OnConfirmAge();
    void ClosePopup() override;

    /// Whole years from `birth` to `now`; a birthday on 29 February falls on the 28th in other years.
    static int AgeAt(QDate birth, const QDateTime& now);

private:
    void onStart() override;
    void onDestroy() override;
    void showEntry();
    void startCountDown();

    Timer m_countDown;
};
