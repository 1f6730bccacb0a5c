/*
 * Turns the player data into typed answers about balances, bonuses, bets, flags and the
 * questionnaire. Most getters look up their key in m_MainObjectDictionary on each call, so they
 * hold no state that could go stale. The bet steps are the exception, cached until
 * UpdateBetSteps(), as is the end of the feedback cooldown, which is mirrored in Preferences.
 * Contact details, their bonus statuses and the double XP times pass through to Storage.
 * GuestUserVO adds the names and link state of a guest.
 */
#include "backend/records/SocialUserVO.h"

#include "backend/SocialImpl.h"
#include "backend/records/LanguageTexts.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

namespace {

constexpr int k_SuggestionCooldownSeconds = 3600;

Storage& storage()
{
    return Storage::GetInstance();
}

/// Empty for anything but a list.
List<double> numbersOf(const Value& list)
{
    List<double> numbers;
    for (const Value& entry : list.tryArray().value_or(Array()))
        numbers.push_back(entry.toDouble());
    return numbers;
}

// Nothing comes back when user_info is missing or the key holds no list, which callers can tell
// from an empty list. Records are built one by one and an exception is not caught, so a single
// question of unknown type fails the whole list.
template <class Record> std::optional<List<Record>> userInfoList(const Dict& playerData, const QString& key)
{
    const std::optional<Dict> info = playerData.get("user_info").tryDict();
    const std::optional<Array> entries = info ? CheckGetValue(*info, key).tryArray() : std::nullopt;
    if (!entries)
        return std::nullopt;
    List<Record> records;
    for (const Value& entry : *entries)
        records.emplace_back(entry.asDict());
    return records;
}

} // namespace

SocialUserVO::Preference::Preference(const Dict& entry)
    : ID(entry["preferences_id"].toInt()), QuestionList(LanguageTexts::read(entry, "question_"))
{
    // The position in this list becomes the enum value, so its order must match PreferenceType:
    // "textarea" is at 2, as in the enum. A text that is not listed gives -1 and is refused before
    // the cast.
    const auto type = QStringList{"select", "select_mul", "textarea"}.indexOf(entry["type"].text());
    if (type < 0)
        throw Error("Unknown type of question: " + entry["type"].text());
    Type = static_cast<PreferenceType>(type);
    for (const Value& option : entry.get("option").tryArray().value_or(Array()))
        Options.push_back({option["option_id"].toInt(), option["option"].text()});
}

QString SocialUserVO::Preference::GetQuestion(int languageCode) const
{
    return LanguageTexts::pick(QuestionList, languageCode);
}

// Delegates with an empty list so that OptionIDs holds a value before the body appends through it.
// The ids arrive as one comma-separated text: "4,7," gives 4 and 7, the empty last part being
// skipped.
SocialUserVO::PreferenceAnswer::PreferenceAnswer(const Dict& entry)
    : PreferenceAnswer(entry["preferences_id"].toInt(), {}, entry.get("answer_text").text())
{
    for (const QString& id : entry.get("option_id").text().split(',', Qt::SkipEmptyParts))
        OptionIDs->push_back(Value(id).toInt());
}

SocialUserVO::PreferenceAnswer::PreferenceAnswer(int preferenceId, List<int> optionIds, QString text)
    : PreferenceID(preferenceId), OptionIDs(std::move(optionIds)), AnswerText(std::move(text))
{
}

// Leaves OptionIDs without a value, which sets a purely written answer apart from a choice with no
// option ticked.
SocialUserVO::PreferenceAnswer::PreferenceAnswer(int preferenceId, QString text)
    : PreferenceID(preferenceId), AnswerText(std::move(text))
{
}

Value SocialUserVO::score(const QString& key) const
{
    return m_MainObjectDictionary["score"][key];
}

// A missing flag counts as off.
bool SocialUserVO::isSwitchedOn(const QString& key) const
{
    return m_MainObjectDictionary.get(key) == Value(true);
}

QString SocialUserVO::SessionID() const
{
    return m_MainObjectDictionary.get("sid").text();
}

double SocialUserVO::Coins() const
{
    return score("coins").toDouble();
}

double SocialUserVO::Chips() const
{
    return score("chips").toDouble();
}

double SocialUserVO::ExpCurrentAmount() const
{
    return score("xp").toDouble();
}

double SocialUserVO::ThisLvlExpReq() const
{
    return score("this_level_xp").toDouble();
}

double SocialUserVO::NextLvlExpReq() const
{
    return score("next_level_xp").toDouble();
}

int SocialUserVO::Level() const
{
    // The level is read as a fraction and cut, so 12.9 is still level 12 when used as a key in the
    // tables by level.
    return Math::truncate<int>(score("level").toDouble());
}

std::optional<float> SocialUserVO::NewMinBet() const
{
    // The table is keyed by the level as text. At level 5 with "4" at 100 and "5" at 200 the
    // answer is 200; with both at 100 there is none.
    const auto minBet = [this](int level) { return score("min_bets")[QString::number(level)].toFloat(); };
    return minBet(Level()) == minBet(Level() - 1) ? std::nullopt : std::optional(minBet(Level()));
}

std::optional<Dict> SocialUserVO::getDictionaryFromScore(const QString& key) const
{
    return m_MainObjectDictionary.get("score").get(key).tryDict();
}

double SocialUserVO::HourlyBonusAmount() const
{
    return m_MainObjectDictionary["bonus"]["hourly_bonuses"][QString::number(Level())].toDouble();
}

// All or nothing: one entry without a readable bonus makes the total 0, so 100, 50 and an
// unreadable third give 0 and not 150. A missing list gives 0 as well.
float SocialUserVO::TotalLevelUpCoinBonusFromDictionary() const
{
    float total = 0;
    for (const Value& entry : m_MainObjectDictionary.get("bonuses").tryArray().value_or(Array())) {
        const std::optional<float> bonus = entry.get("level_up_bonus").tryFloat();
        if (!bonus)
            return 0;
        total += *bonus;
    }
    return total;
}

bool SocialUserVO::WasDailyCollected() const
{
    return m_MainObjectDictionary["collected_daily_bonus"].toInt() == 1;
}

bool SocialUserVO::WasDailyMultipleCollected() const
{
    // Compared as text, which is why the setter writes "1" or "0". Whatever differs from "0"
    // counts as collected.
    return m_MainObjectDictionary.get("collected_daily_bonus_multiple").text() != "0";
}

void SocialUserVO::setWasDailyMultipleCollected(bool collected)
{
    m_MainObjectDictionary.set("collected_daily_bonus_multiple", collected ? "1" : "0");
}

// Taking one off turns a count from 1 into a place from 0. On a ladder of 7, day 7 gives 6 and day
// 8 gives 7 % 7 = 0, the first step again. An empty ladder is handled apart because a remainder by
// zero is undefined.
int SocialUserVO::AmountOfDaysInARow() const
{
    const int daysBefore = m_MainObjectDictionary["days_in_a_row"].toInt() - 1;
    const int ladderLength = DailyBonusesAmounts().count();
    return ladderLength == 0 ? daysBefore : daysBefore % ladderLength;
}

List<double> SocialUserVO::DailyBonusesAmounts() const
{
    return numbersOf(m_MainObjectDictionary.get("daily_bonus"));
}

int SocialUserVO::WelcomeBonusAmount() const
{
    return m_MainObjectDictionary["init_coins"].toInt();
}

int SocialUserVO::WelcomeChipsAmount() const
{
    return m_MainObjectDictionary["init_chips"].toInt();
}

// Fills the cache on first use. After the server's steps change, UpdateBetSteps() must run or the
// old list stays. The reference is to the member itself, so that update also changes what a caller
// holds. The list may still be empty, which is logged on each call.
const List<double>& SocialUserVO::BetStepValuesList()
{
    if (m_BetSteps.empty())
        UpdateBetSteps();
    if (m_BetSteps.empty()) {
        const int machineId = SocialEngine::hasBackend() ? SocialEngine::backend().MachineID : 0;
        Log::error(QString("MachineID : %1  m_BetSteps.Count == 0").arg(machineId));
    }
    return m_BetSteps;
}

void SocialUserVO::UpdateBetSteps()
{
    m_BetSteps = numbersOf(m_MainObjectDictionary.get("bet_steps"));
    // The steps stored on the device serve when the player data has none; text that does not parse
    // ends as an empty list. The leading :: is needed because the method Preferences() hides the
    // class of that name here.
    if (m_BetSteps.empty())
        m_BetSteps =
            numbersOf(Value::fromJson(::Preferences::getString("LocalizeBetSteps").toUtf8()).value_or(Value()));
}

double SocialUserVO::DefaultBetStep() const
{
    return m_MainObjectDictionary.get("default_bet").tryDouble().value_or(1);
}

std::optional<double> SocialUserVO::NewMaxBet() const
{
    const std::optional<double> bet = m_MainObjectDictionary.get("new_max_bet").tryDouble();
    // An absent optional compares as less than any number, so a missing bet and a bet of 0 both
    // give no value.
    return bet > 0 ? bet : std::nullopt;
}

bool SocialUserVO::IsNewUser() const
{
    return isSwitchedOn("is_new");
}

bool SocialUserVO::IsTestUser() const
{
    return isSwitchedOn("is_fb_test_user");
}

bool SocialUserVO::IsSecretBank() const
{
    return isSwitchedOn("is_secret_purchase");
}

bool SocialUserVO::UserSuggestionFlag() const
{
    return isSwitchedOn("user_feedback_flag");
}

bool SocialUserVO::IsUserPurchaseBlocked() const
{
    return m_MainObjectDictionary.get("is_block_purchase").tryBool().value_or(false);
}

SocialUserVO::eCoinBankType SocialUserVO::CoinBankType() const
{
    const bool isBlocky = CheckGetValue(m_MainObjectDictionary, "ab").get("bank_art").text() == "blocky";
    return isBlocky ? eCoinBankType::Grid : eCoinBankType::Default;
}

std::optional<List<SocialUserVO::Preference>> SocialUserVO::Preferences() const
{
    return userInfoList<Preference>(m_MainObjectDictionary, "preferences");
}

std::optional<List<SocialUserVO::PreferenceAnswer>> SocialUserVO::PreferenceAnswers() const
{
    return userInfoList<PreferenceAnswer>(m_MainObjectDictionary, "preferences_answer");
}

// Compares counts and not ids, so it relies on one answer per question: 5 questions and 3 answers
// leave 2. If either list is missing, nothing is pending.
int SocialUserVO::UserPendingPreferencesCount() const
{
    const auto questions = Preferences();
    const auto answers = PreferenceAnswers();
    return questions && answers ? questions->count() - answers->count() : 0;
}

bool SocialUserVO::ShowTournamentInfo() const
{
    return Storage::GetVar("is_first_know_tournament", true);
}

void SocialUserVO::setShowTournamentInfo(bool show)
{
    Storage::SetVar("is_first_know_tournament", show);
}

// A null time means that the stored one has not been read yet, so Preferences is consulted until a
// valid time is held. With nothing stored, the timestamp is taken as 0.
bool SocialUserVO::GetUserSuggestionIsCD()
{
    if (userSuggestionCD.isNull()) {
        const double stored = Value(::Preferences::getString("user_suggestion_cd")).tryDouble().value_or(0);
        userSuggestionCD = Utils::TimestampToDateTime(stored);
    }
    return userSuggestionCD > Time::utcNow();
}

void SocialUserVO::UpdateUserSuggestionCD()
{
    // Set in memory for this record and in Preferences for later ones. Feedback sent at 12:00
    // keeps GetUserSuggestionIsCD() true until just before 13:00.
    userSuggestionCD = Time::utcNow().addSecs(k_SuggestionCooldownSeconds);
    ::Preferences::setString("user_suggestion_cd", Value(Utils::DateTimeToTimestamp(userSuggestionCD)).text());
}

QString SocialUserVO::UserEmail() const
{
    return storage().UserEmail();
}

void SocialUserVO::setUserEmail(const QString& email)
{
    storage().setUserEmail(email);
}

QString SocialUserVO::UserPhone() const
{
    return storage().UserPhone();
}

void SocialUserVO::setUserPhone(const QString& phone)
{
    storage().setUserPhone(phone);
}

int SocialUserVO::InfoEmailBonusStatus() const
{
    return storage().InfoEmailBonusStatus();
}

void SocialUserVO::setInfoEmailBonusStatus(int status)
{
    storage().setInfoEmailBonusStatus(status);
}

int SocialUserVO::InfoPhoneBonusStatus() const
{
    return storage().InfoPhoneBonusStatus();
}

void SocialUserVO::setInfoPhoneBonusStatus(int status)
{
    storage().setInfoPhoneBonusStatus(status);
}

bool SocialUserVO::IsAlowSendSMS() const
{
    // The stored setting is a number, and no value but 1 counts as consent.
    return storage().IsAlowSMS() == 1;
}

double SocialUserVO::DoubleXPDuration() const
{
    return storage().DoubleXPDuration();
}

void SocialUserVO::setDoubleXPDuration(double seconds)
{
    storage().setDoubleXPDuration(seconds);
}

double SocialUserVO::DoubleXPExpiredTime() const
{
    return storage().DoubleXPExpiredTime();
}

GuestUserVO::GuestUserVO(const Dict& playerData) : SocialUserVO(playerData), userPersonalInfo(playerData.get("guest"))
{
}

QString GuestUserVO::UserPersonalName() const
{
    return Localization::Localize("guest") + ' ' + userPersonalInfo.get("id").text();
}

QString GuestUserVO::FirstName() const
{
    return "GuestID:" + userPersonalInfo.get("id").text();
}

// Unlike a network player, who is always linked, a guest depends on the server's flag; without a
// readable one the account counts as not linked.
bool GuestUserVO::IsLinked() const
{
    return m_MainObjectDictionary.get("is_link").tryBool().value_or(false);
}

QString GuestUserVO::LinkedNetwork() const
{
    return CheckGetValue(m_MainObjectDictionary, "link_network").text();
}
