/*
 * Takes a guest through the age gate: the profile asks for an age, the player picks a date, and
 * the reply locks, refuses or admits. SetUp edits the profile before anyone signs in, and
 * confirmBornYearsAgo fills the three dropdowns and confirms. The dropdowns hold indexes starting
 * at 0, not calendar numbers, which all the dates below rely on.
 */
#include "account/age/AgePopup.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Controls.h"
#include "tests/support/PlayerTest.h"
#include "ui/dropdowns/DropdownWithTitle.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The backend asks for the age, with a limit of 18 and a lock of 90 seconds for a younger player.
struct AgeJourney : PlayerTest {
    void SetUp() override
    {
        sandbox().fixtures().edit("profile")["age"] = {
            {"is_check_age", true}, {"age_limit", 18}, {"retry_seconds", 90}};
    }

    AgePopup& gate() { return *Scene::require<AgePopup>(wait("popup_age")); }

    /// Born on the first of January, so many years back; the journeys' day is in June.
    void confirmBornYearsAgo(int years)
    {
        // The year's index counts back from the current year, so 17 is seventeen years ago. With a
        // birthday on the first of January that is also the age in June. The day is set last,
        // because its choices depend on the year and month.
        gate().m_Year->setValue(years);
        gate().m_Month->setValue(0);
        gate().m_Day->setValue(0);
        tap("popup_age/confirm");
    }

    QString lockLine(const QString& left) const { return Localization::Localize("lock_duration") + ": " + left; }
};

} // namespace

TEST_F(AgeJourney, AMinorWaitsOutTheLockAndAnAdultPassesForGood)
{
    signInAndStay(1);
    ASSERT_TRUE(isReachable(find("popup_age/confirm"))) << "the gate stands in front of the lobby's popups";
    back();
    step(1);
    EXPECT_TRUE(find("popup_age"));

    confirmBornYearsAgo(17);
    waitForText("popup_age/timer", lockLine("00:01:30"));
    EXPECT_EQ(requests("save_user_age_for_android").back().form.value("age_input"), "17");
    EXPECT_FALSE(find("popup_age/entry"));
    step(30);
    EXPECT_EQ(text("popup_age/timer"), lockLine("00:01:00"));
    // Sixty of the 90 seconds are left, and one more allows for the last tick.
    waitGone("popup_age/counting", 61);
    EXPECT_TRUE(find("popup_age/confirm"));

    confirmBornYearsAgo(18);
    waitGone("popup_age");
    EXPECT_EQ(player().state("age").value("age_input", 0), 18);

    // Over five minutes away makes the app start over, so the sign-in that follows reads the
    // profile again.
    away(301);
    signInAsGuest(*this);
    step(2);
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_age"));
}

TEST_F(AgeJourney, LoggingOutFromTheGateLeadsToTheLoginButtons)
{
    signInAndStay(1);
    tap("popup_age/logout");
    wait("login_guest");
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_age"));
}

TEST_F(AgeJourney, TheDaysFollowTheChosenMonthAndYear)
{
    signInAndStay(1);
    AgePopup& popup = gate();
    const auto days = [&] { return popup.m_Day->options().count(); };
    const auto yearIndexOf = [&](int year) { return popup.m_CurrentYear - year; };

    // Index 1 is February, with 29 days in 2024 and 28 in 2023.
    popup.m_Month->setValue(1);
    popup.m_Year->setValue(yearIndexOf(2024));
    EXPECT_EQ(days(), 29);
    popup.m_Year->setValue(yearIndexOf(2023));
    EXPECT_EQ(days(), 28);

    popup.m_Month->setValue(0);
    // Index 30 is the 31st. April, at index 3, has only 30 days, so the choice moves back to index
    // 29.
    popup.m_Day->setValue(30);
    popup.m_Month->setValue(3);
    EXPECT_EQ(days(), 30);
    EXPECT_EQ(popup.m_Day->value(), 29) << "the 31st becomes April's last day";
}

TEST_F(AgeJourney, ARefusalWithoutALockShowsTheTipUntilTheDateChanges)
{
    signInAndStay(1);
    // A backend that refuses without a lock.
    patchReplies("save_user_age_for_android", {{"age_input_limit_end_time", 0}});
    confirmBornYearsAgo(10);
    wait("popup_age/tip");
    EXPECT_TRUE(find("popup_age/confirm"));

    gate().m_Month->setValue(5);
    EXPECT_FALSE(find("popup_age/tip"));
}

TEST_F(AgeJourney, AReplyThatIsNotOkLeavesTheGateAsItWas)
{
    signInAndStay(1);
    fault("action save_user_age_for_android refuse 1 times");
    confirmBornYearsAgo(30);
    awaitPosts("save_user_age_for_android", 1);
    step(2);
    EXPECT_TRUE(find("popup_age/confirm"));

    // The fault was used up by the first post and the chosen date is still there, so a second tap
    // is enough.
    tap("popup_age/confirm");
    waitGone("popup_age");
}
