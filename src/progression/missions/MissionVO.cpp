/*
 * Builds the mission, race and ranking records from Dict entries, with zero for numbers that may
 * be null. MissionData collects the missions and updates the current one and the remaining count
 * as each is added. Texts follow the player's language and fall back to English.
 */
#include "progression/missions/MissionVO.h"

#include "backend/records/SettingsVO.h"
#include "core/localization/Languages.h"

namespace {

// An active mission at 3 of 5 is OPEN and at 5 of 5 is FINISH. An inactive one is told apart by
// its collection time: none means LOCK.
MissionVO::MissionState stateOf(const Dict& entry, bool isReached)
{
    using enum MissionVO::MissionState;
    if (entry["is_active"].toInt() == 1)
        return isReached ? FINISH : OPEN;
    return entry["collected_at"].isNull() ? LOCK : COLLOECT;
}

/// For a key that may be absent or null.
Value orZero(const Value& value)
{
    return value.isNull() ? Value(0) : value;
}

} // namespace

// State is worked out from Current and Target, so both must be declared before it in the class.
MissionVO::MissionVO(const Dict& entry)
    : ID(entry["id"].toLong()), Current(entry["current"].toLong()), Target(entry["target"].toLong()),
      State(stateOf(entry, Current >= Target)), GameID(entry["game_id"].toInt()),
      Difficulty(entry["difficulity"].toInt()), LimitBet(orZero(entry.get("bet_limit")).toInt())
{
    // A text is pushed for every language, even an empty one, so that the index equals the
    // language code, as Description expects.
    for (int language = 0; language < k_LanguageCount; ++language)
        DescriptionList.push_back(entry.get("description_" + nameOf(static_cast<eSLanguageCode>(language))).text());

    // Any other type leaves Type at its default.
    const QString type = entry.get("type").text();
    if (type == "1")
        Type = EMissionType::BingoGame;
    else if (type == "2")
        Type = EMissionType::SlotGame;
}

QString MissionVO::Description() const
{
    const int language = static_cast<int>(SettingsVO().LanguageCode());
    const bool hasOwn = DescriptionList.hasIndex(language) && !DescriptionList[language].isEmpty();
    return DescriptionList[hasOwn ? language : static_cast<int>(eSLanguageCode::en)];
}

void MissionData::add(const std::shared_ptr<MissionVO>& mission)
{
    using enum MissionVO::MissionState;
    Missons.push_back(mission);
    // The last open or finished mission added becomes the current one. Adding COLLOECT, OPEN and
    // LOCK makes the second current and raises the remaining count by 2.
    if (mission->State == OPEN || mission->State == FINISH)
        CurrentMission = mission;
    if (mission->State != COLLOECT)
        ++TournamentRemainMissions;
}

std::shared_ptr<MissionVO> MissionData::find(qint64 id) const
{
    return Missons.firstWhere([id](const auto& mission) { return mission->ID == id; });
}

// Empty parts are dropped, so "12,,15" gives two ids and an empty text gives none, which IsInclude
// takes as every game.
MissionZiderRacingVO::MissionZiderRacingVO(const Dict& settings)
    : Id(settings["id"].text()), StartTime(settings["start_time"].text()), EndTime(settings["end_time"].text()),
      GameIds(settings.get("game_ids").text()), GameIdList(GameIds.split(',', Qt::SkipEmptyParts)),
      MiniBetLevel(orZero(settings.get("mini_bet")).toInt()), MissionType(settings.get("mission_type").text())
{
    updateMessages(settings);
}

void MissionZiderRacingVO::updateMessages(const Dict& source)
{
    // A null key keeps the earlier text, so a partial source replaces only what it carries.
    const auto take = [&](const char* key, QString& message) {
        if (!source.get(key).isNull())
            message = source[key].text();
    };
    take("message_en", MessageEn);
    take("message_pt", MessagePt);
    take("message_es", MessageEs);

    // The race speaks English where it has no text of the player's language, as the language table does.
    switch (SettingsVO().LanguageCode()) {
    case eLanguageCode::pt_BR:
    case eLanguageCode::pt_PT: Message = MessagePt; break;
    case eLanguageCode::es_ES: Message = MessageEs; break;
    // Clearing drops a text chosen earlier for another language, which would otherwise block the
    // English fallback.
    default: Message.clear(); break;
    }
    if (Message.isEmpty())
        Message = MessageEn;
}

bool MissionZiderRacingVO::IsInclude(int gameID) const
{
    return GameIdList.isEmpty() || GameIdList.contains(QString::number(gameID));
}

// Score and reward may be null and then count as 0.
MissionTournamentUserVO::MissionTournamentUserVO(const Dict& row)
    : UserID(row["user_id"].toLong()), Score(orZero(row["score"]).toInt()), Rank(row["rank"].toInt()),
      IsMe(row["flag"].text() == "1"), FacebookID(row.get("facebook_id").text()),
      Reward(orZero(row.get("reward")).toLong()), GoogleID(row.get("google_id").text())
{
}
