/*
 * Checks three helpers of the account pages against fixed inputs: the email check, the text form
 * of a JSON value and the age at a given moment.
 */
#include "account/support/SupportForms.h"
#include "account/age/AgePopup.h"
#include "account/support/ZendeskPopup.h"
#include "tests/support/Fixtures.h"

#include <QTimeZone>

namespace {

using SupportFormsTest = StageTest;

TEST_F(SupportFormsTest, TheAddressMustBeWholeAndInLowerCase)
{
    for (const char* address :
         {"ann@mail.example", "ann.lee+bingo@mail.co.example", R"("ann lee"@mail.example)", "o'hara@mail-1.example"})
        EXPECT_TRUE(SupportForms::isEmail(address)) << address;
    for (const char* address :
         {"", "ann@mail", "Ann@mail.example", ".ann@mail.example", "ann.@mail.example", "ann..lee@mail.example",
          "ann@mail.example ", "ann@-mail.example", "ann@mail.e1", "x ann@mail.example"})
        EXPECT_FALSE(SupportForms::isEmail(address)) << address;
}

TEST_F(SupportFormsTest, AResultIsWrittenOutWithItsNestedValues)
{
    const Value result = *Value::fromJson(R"({"id": 4, "tags": ["a", null], "via": {"channel": "mobile"}})");
    // Every entry is followed by a comma and a space, the last one too, hence the ", ]" and ", }"
    // endings.
    EXPECT_EQ(ZendeskPopup::MakeResultString(result), "{id: 4, tags: [a, null, ], via: {channel: mobile, }, }");
    EXPECT_EQ(ZendeskPopup::MakeResultString(Value()), "null");
}

TEST_F(SupportFormsTest, AnAgeCountsTheBirthdaysReached)
{
    const QTimeZone zone("Europe/Lisbon");
    const QDateTime now(QDate(2026, 6, 17), QTime(12, 0), zone);
    // In the third case the years differ by 0 and the birthday has not come, which gives -1 rather
    // than 0.
    const std::pair<QDate, int> cases[] = {
        {{2008, 6, 17}, 18}, // the birthday is today
        {{2008, 6, 18}, 17}, // tomorrow
        {{2026, 12, 1}, -1}, // later this year
        {{2026, 6, 17}, 0},
    };
    for (const auto& [birth, age] : cases)
        EXPECT_EQ(AgePopup::AgeAt(birth, now), age) << birth.toString().toStdString();

    // 2027 has no 29th of February: 2027 - 2008 = 19 is reached at midnight of the 28th, and one
    // second earlier it is still 18.
    const QDateTime leapless(QDate(2027, 2, 28), QTime(0, 0), zone);
    EXPECT_EQ(AgePopup::AgeAt({2008, 2, 29}, leapless), 19) << "the 29th of February falls on the 28th";
    EXPECT_EQ(AgePopup::AgeAt({2008, 2, 29}, leapless.addSecs(-1)), 18);
}

} // namespace
