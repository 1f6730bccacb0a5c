/*
 * Calls the number, duration, date, query and random helpers with fixed inputs and compares the
 * exact text or value they return. Tables of input and expected text go through one template,
 * which runs a formatter over each row. The other checks rely on what the test base provides: a
 * clock whose time and zone are set by hand, and a count of logged lines. The language test also
 * switches the shared Localization instance, since ordinals and spans are worded from the language
 * loaded there.
 */
#include "core/util/Utils.h"
#include "core/localization/Localization.h"
#include "core/util/StringExtensions.h"
#include "core/util/TimeUtils.h"
#include "tests/support/Fixtures.h"

namespace {

using UtilsTest = StageTest;

// Input is deduced from the formatter alone. type_identity_t keeps the table out of the deduction,
// so whole-number literals such as 0 and 12 convert to the formatter's own parameter type instead
// of clashing with it.
template <class Input>
void expectTexts(QString (*format)(Input), std::initializer_list<std::pair<std::type_identity_t<Input>, QString>> cases)
{
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(format(input), expected) << "of " << input;
}

TEST_F(UtilsTest, NumbersAreGroupedAndRoundedHalfAwayFromZero)
{
    // A half moves away from zero on both sides: 0.5 gives 1 and -2.5 gives -3. A small negative
    // that rounds to zero must lose its minus sign, and 2e18 needs 64-bit whole digits.
    expectTexts(Utils::FormatBalance, {{0, "0"},
                                       {0.5, "1"},
                                       {-0.4, "0"},
                                       {-2.5, "-3"},
                                       {999.5, "1,000"},
                                       {-123456.4, "-123,456"},
                                       {1234567.5, "1,234,568"},
                                       {2e18, "2,000,000,000,000,000,000"}});
    // As a double, 0.285 times 100 falls just below 28.5, so multiplying and then rounding would
    // give 28%. Ratios above one are not capped: 12 reads as 1200%.
    expectTexts(Utils::ConverToPercentage, {{0.125, "13%"}, {0.285, "29%"}, {12, "1200%"}});
    // The one decimal stays even when it is zero, and 0.0005, which is 0.05%, rounds up to 0.1%.
    expectTexts(Utils::ConverToPercentageRoundToOneDecimal, {{0.1234, "12.3%"}, {0.5, "50.0%"}, {0.0005, "0.1%"}});
    // A megabyte is 1,048,576 bytes here: 1,572,864 is one and a half of them. Zero drops its
    // decimals although two are asked for.
    EXPECT_EQ(Utils::SizeInMB(1'572'864, 1), "1.5");
    EXPECT_EQ(Utils::SizeInMB(0, 2), "0");
    EXPECT_THROW(Utils::SizeInMB(-1, 1), Error);
    // Rounding goes towards negative infinity, not towards zero, which would give -1.23.
    EXPECT_FLOAT_EQ(Utils::RoundDown(-1.231f, 2), -1.24f);
}

TEST_F(UtilsTest, LongNumbersLoseDecimalsButNeverWholeDigits)
{
    // Decimals are cut, not rounded, to keep about four digits: 12,345 is 12.345 thousands and
    // reads 12.34K. Whole digits are kept even beyond four, so 123,456 billions stay in full. A
    // suffix appears from 10,000 on, and negative numbers get none.
    expectTexts(Utils::FormatLongNumber, {{9999, "9999"},
                                          {1234.5678, "1234"},
                                          {123.456, "123.4"},
                                          {10'000, "10K"},
                                          {12'345, "12.34K"},
                                          {999'999, "999.9K"},
                                          {9'999'999, "9999K"},
                                          {123'456'789, "123.4M"},
                                          {25e9, "25B"},
                                          {123'456e9, "123456B"},
                                          {-123'456, "-123456"},
                                          {-12'345.6, "-12345"}});
    // 11 and 112 take "th" although they end in 1 and 2, while 23 follows its last digit. Zero
    // gets no suffix.
    expectTexts(Utils::FormatAddOrdinal,
                {{0, "0"}, {1, "1st"}, {2, "2nd"}, {4, "4th"}, {11, "11th"}, {23, "23rd"}, {112, "112th"}});
}

TEST_F(UtilsTest, FormatFillsEachPlaceOnce)
{
    // Text put in for a place is not scanned again, so the inserted "{0}" survives. A place
    // without an argument, here {2}, stays as written.
    EXPECT_EQ(Utils::Format("{1} won {0:N0} {2}", 1234.5, "{0}"), "{0} won 1,235 {2}");
    // 1.005 is stored slightly below its decimal value, yet two decimals must give 1.01. The
    // pattern "0." rounds to a whole number and leaves no trailing point.
    EXPECT_EQ(Utils::Format("{0:00}/{1:0.##}/{1:0.0}/{2:0.}", 7, 1.005, 59.9), "07/1.01/1.0/60");
}

TEST_F(UtilsTest, Durations)
{
    // Hours run on past a day: 360,000 seconds are 100 hours. A negative time carries its sign in
    // the seconds place.
    expectTexts(TimeUtils::FormatTimeToHms,
                {{3725, "01:02:05"}, {360'000, "100:00:00"}, {-30, "00:00:-30"}, {59.9996, "00:01:00"}});
    // Minutes run past 59 here and a fraction of a second is dropped, while FormatTimeMinSec below
    // starts again at each hour and ignores the sign.
    expectTexts(TimeUtils::FormatTimeToMs, {{3600, "60:00"}, {59.9, "00:59"}});
    expectTexts(Utils::FormatTimeMinSec, {{3600, "00:00"}, {-75, "01:15"}});
    // Two units at most, with started minutes counted as whole: 1801 seconds are 30 minutes and
    // one second and read 31m. 98,400 seconds are one day, three hours and twenty minutes, and the
    // minutes are left out.
    expectTexts(TimeUtils::FormatTimeKeepTwo,
                {{86'400, "1d 0h"}, {98'400, "1d 3h"}, {7500, "2h 5m"}, {1801, "31m"}, {59, "1m"}, {0, "0m"}});
}

TEST_F(UtilsTest, OrdinalsAndSpansReadInEachLanguagesOwnForm)
{
    // The numbers 11 and 21 are there to separate the rules: English says 11th but 21st, and
    // French gives 1 a form of its own that 21 does not share.
    struct Case {
        eLocalizationLanguages language;
        QStringList ordinals; // of 1, 2, 3, 11, 21
        QStringList spans;    // 4 days 11 hours, 2 hours 5 minutes, 59 seconds
        QStringList days;     // 1 and 3
    };
    const Case cases[]{
        {eLocalizationLanguages::English,
         {"1st", "2nd", "3rd", "11th", "21st"},
         {"4d 11h", "2h 5m", "1m"},
         {"1 day", "3 days"}},
        {eLocalizationLanguages::Portuguese,
         {"1º", "2º", "3º", "11º", "21º"},
         {"4d 11h", "2h 5min", "1min"},
         {"1 dia", "3 dias"}},
        {eLocalizationLanguages::PortuguesePT,
         {"1º", "2º", "3º", "11º", "21º"},
         {"4d 11h", "2h 5min", "1min"},
         {"1 dia", "3 dias"}},
        {eLocalizationLanguages::Spanish,
         {"1º", "2º", "3º", "11º", "21º"},
         {"4d 11h", "2h 5min", "1min"},
         {"1 día", "3 días"}},
        {eLocalizationLanguages::French,
         {"1er", "2e", "3e", "11e", "21e"},
         {"4j 11h", "2h 5min", "1min"},
         {"1 jour", "3 jours"}},
        {eLocalizationLanguages::Italian,
         {"1º", "2º", "3º", "11º", "21º"},
         {"4g 11h", "2h 5min", "1min"},
         {"1 giorno", "3 giorni"}},
        {eLocalizationLanguages::Filipino,
         {"ika-1", "ika-2", "ika-3", "ika-11", "ika-21"},
         {"4 araw 11 oras", "2 oras 5 min", "1 min"},
         {"1 araw", "3 araw"}},
    };
    Localization& texts = Localization::instance();
    for (const Case& each : cases) {
        // The language is state of the shared instance, so each round has to select and load it
        // before anything is formatted.
        texts.SelectLanguage(each.language);
        texts.LoadLanguage();
        SCOPED_TRACE(texts.currentLanguage().toStdString());
        QStringList ordinals;
        for (const int number : {1, 2, 3, 11, 21})
            ordinals << Utils::FormatAddOrdinal(number);
        EXPECT_EQ(ordinals, each.ordinals);
        // The 59 odd seconds must not disturb the days and hours, yet on their own they count as a
        // started minute.
        const QStringList spans{TimeUtils::FormatTimeKeepTwo(4 * 86'400 + 11 * 3600 + 59),
                                TimeUtils::FormatTimeKeepTwo(7500), TimeUtils::FormatTimeKeepTwo(59)};
        EXPECT_EQ(spans, each.spans);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((QStringList{Utils::FormatDays(1), Utils::FormatDays(3)}), each.days);
        EXPECT_EQ(Utils::FormatAddOrdinal(0), "0");
    }
}

TEST_F(UtilsTest, DatesFollowTheDevicesClockAndZone)
{
    const double inUtc = Utils::TotalSeconds();
    // The clock's start is in milliseconds, hence the division by 1000. TotalSeconds counts from
    // an origin 1,262,304,000 seconds after the clock's.
    EXPECT_EQ(inUtc, SteppedClock::k_DefaultStart / 1000 - 1'262'304'000);
    clock.setZone(QTimeZone(-3 * 3600));
    // The instant is the same, but the count follows the local wall clock, which is now three
    // hours behind.
    EXPECT_EQ(Utils::TotalSeconds(), inUtc - 3 * 3600);
    // Local midnight three hours behind UTC is 03:00 UTC, so the timestamp is 10,800 and not 0.
    EXPECT_EQ(Utils::DateTimeToTimestamp(QDateTime(QDate(1970, 1, 1), QTime(0, 0))), 3 * 3600);
    // Fractions are cut towards zero: 1.9 seconds ago is -1, not -2.
    EXPECT_EQ(Utils::ToSecondsFromNow(Time::utcNow().addMSecs(-1900)), -1);
    // The result is in UTC whatever the device's zone, and the 0.9 is dropped.
    EXPECT_EQ(Utils::TimestampToDateTime(86'400.9), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
    EXPECT_THROW(Utils::TimestampToDateTime(1e12), Error);
}

TEST_F(UtilsTest, QueryStringsAndTexts)
{
    // The first value of a repeated name wins, and only the first "=" splits a pair. A part
    // without "=" is left out, one with an empty name is kept, both question marks go, and %20 is
    // not decoded.
    EXPECT_EQ(Value(Utils::GetQueryString("?a=1&b=x=y?&c&=z&a=2&d=%20")).toJson(),
              R"({"a":"1","b":"x=y","":"z","d":"%20"})");
    EXPECT_EQ(Utils::GetQueryByName("c", "c&a=1"), "");
    // Matching is case-sensitive, so the capital tag stays in the text.
    EXPECT_EQ(StringExtensions::ParseHtmlNewLineTags("a<br>b<br/>c</br>d<BR>"), "a\nb\nc\nd<BR>");
}

TEST_F(UtilsTest, TolerantReadsLogWhatTheyCannotUse)
{
    const Dict reply{{"nothing", nullptr}};
    EXPECT_TRUE(CheckGetValue(reply, "nothing").isNull());
    EXPECT_TRUE(CheckGetValue(reply, "absent").isNull());
    // Both reads return null, but a key that is present with a null value is no cause for a log
    // line. The next count ties the single line to the absent key.
    EXPECT_EQ(logged("not found!"), 1);
    EXPECT_EQ(logged("key: absent not found!"), 1);

    EXPECT_EQ(Utils::ParseLong(-2.9), -2);
    // Text is not parsed even when it holds digits: the result is 0 and the data is logged.
    EXPECT_EQ(Utils::ParseLong("42"), 0);
    EXPECT_EQ(logged("ERROR data: 42"), 1);
}

TEST_F(UtilsTest, AUniqueDrawAvoidsWhatIsTakenAndNeverSpins)
{
    // The upper bound is exclusive, so 2 is the only number left of 1 to 4. Twenty draws make it
    // very unlikely that a draw ignoring the taken list would pass by luck.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(Utils::GetUniqueRandom(1, 5, {1, 3, 4}), 2);
    // 1 and 2 are the whole range here, so nothing is left to draw and the call must throw instead
    // of trying for ever.
    EXPECT_THROW(Utils::GetUniqueRandom(1, 3, {1, 2}), Error);
}

} // namespace
