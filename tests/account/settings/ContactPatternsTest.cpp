// What the contact screen takes as an address, a phone number and a code, before anything is sent.
#include "account/contact/UserContactInfoPopup.h"

#include <gmock/gmock.h>

namespace {

// One row of a table: `text` is read as UTF-8 up to its terminating zero, and `accepted` is the
// answer that Matches() must give for it.
struct Case {
    const char* text;
    bool accepted;
};

// Runs each row through the popup's own Matches(), so that the way the pattern is anchored is
// tested along with the pattern. The check is an EXPECT, so one wrong row doesn't hide those after
// it, and the streamed text tells which row failed.
void expectAll(const QString& pattern, std::initializer_list<Case> cases)
{
    for (const Case& each : cases)
        EXPECT_EQ(UserContactInfoPopup::Matches(pattern, QString::fromUtf8(each.text)), each.accepted) << each.text;
}

TEST(ContactPatterns, AnAddressIsLowerCaseWithoutStrayDotsAndATopLevelOfTwoLettersOrMore)
{
    // The row with a line break holds two good addresses and is still refused, so the whole text
    // has to match and not just one line of it. The last four rows are raw strings, where the
    // backslash is a real character: inside a quoted name it may stand before a quote, but a bare
    // quote or a backslash before a plain letter is refused.
    expectAll(UserContactInfoPopup::k_EmailPattern, {
                                                        {"ann@mail.example", true},
                                                        {"ann.lee+bingo@mail.example.co", true},
                                                        {"Ann@mail.example", false},
                                                        {"ann@Mail.example", false},
                                                        {".ann@mail.example", false},
                                                        {"ann.@mail.example", false},
                                                        {"ann..lee@mail.example", false},
                                                        {"ann@mail.e", false},
                                                        {"ann@-mail.example", false},
                                                        {"ann@mail.example.", false},
                                                        {"ann mail.example", false},
                                                        {"ann@mail.example\nbob@mail.example", false},
                                                        {R"("ann lee"@mail.example)", true},
                                                        {R"("ann\"lee"@mail.example)", true},
                                                        {R"("ann"lee"@mail.example)", false},
                                                        {R"("ann\lee"@mail.example)", false},
                                                    });
}

TEST(ContactPatterns, APhoneHasEightToTwentyDigitsInGroupsAfterItsPlus)
{
    // Only digits count towards the length: "+55123456" has 8 and passes, "+5512345" has 7 and
    // fails, and the limit lies between 20 and 21. "+55-11" has four digits, which its hyphen
    // doesn't make up for.
    expectAll(UserContactInfoPopup::k_PhonePattern, {
                                                        {"+5511 98765-4321", true},
                                                        {"+55123456", true},
                                                        {"+5512345", false},
                                                        {"+55", false},
                                                        {"+123456789012345678901", false},
                                                        {"+12345678901234567890", true},
                                                        {"+5511 9876a-4321", false},
                                                        {"+55-11", false},
                                                    });
}

TEST(ContactPatterns, ACodeIsExactlySixDigits)
{
    // The row ending in a line break guards the end of the pattern: a plain `$` in a regular
    // expression also matches just before a final line break, which would let seven characters
    // through.
    expectAll(UserContactInfoPopup::k_CodePattern, {
                                                       {"123456", true},
                                                       {"12345", false},
                                                       {"1234567", false},
                                                       {"12a456", false},
                                                       {" 123456", false},
                                                       {"123456\n", false},
                                                   });
}

} // namespace
