/*
 * Checks the club records read from the server's objects, and the ClubModel that keeps the current
 * club, its chat and the purchases. Prices, purchases and the table of levels are static in
 * ClubModel, and ClubVO gives access to the same prices and purchases, so they are shared by
 * whatever models exist. Coins, the server's clock and the language are set by the tests through
 * storage and Localization.
 */
#include "clubs/model/ClubModel.h"
#include "clubs/model/ClubChatEmotionVO.h"
#include "clubs/model/ClubSeasonVO.h"
#include "clubs/model/IconSettingData.h"
#include "core/localization/Localization.h"
#include "tests/support/Models.h"

namespace {

using ClubModelTest = RecordTest;
using smartfox::Object;
using testing::ElementsAre;

// The fields vary on purpose: ids and points come both as numbers and as text, one name is missing
// and another empty, and the club's id does not fit in 32 bits. "Me" is the owner and has the
// fewest points.
std::shared_ptr<ClubVO> threeMembers()
{
    return ClubVO::ParseSFSObject(Object::fromJson(R"({"id": 5000000000, "owner_id": "12345678", "level": 2,
        "donation_base_coins": 500, "max_donation_times_24_hours": 5, "members": [
            {"user_id": "12345678", "name": "Me", "league_points": 10, "multiplier": 2, "today_donation": 1},
            {"user_id": "123456", "league_points": 30, "favorite_games": [50]},
            {"user_id": 12, "name": "", "league_points": "20"}]})"));
}

QStringList rankingOf(const ClubVO& club)
{
    QStringList lines;
    for (const auto& member : club.Members)
        lines.append(QString::number(member->Rank) + ' ' + member->name);
    return lines;
}

std::shared_ptr<ClubChatMessageData> messages(const List<qint64>& ids)
{
    smartfox::Array entries;
    for (const qint64 id : ids)
        entries.push_back(Object{{"id", id}});
    return std::make_shared<ClubChatMessageData>(entries);
}

TEST_F(ClubModelTest, MembersAreRankedByPointsAndRenumberedWhenOneLeaves)
{
    const QString guest = Localization::Localize("guest_login");
    const auto club = threeMembers();
    EXPECT_EQ(club->id, 5'000'000'000);
    // Points of 30, 20 and 10 give the ranks. A member without a name is called by the guest text
    // and the last four characters of the id, so 123456 ends in 3456, and the short id 12 is used
    // whole.
    EXPECT_THAT(rankingOf(*club), ElementsAre("1 " + guest + "3456", "2 " + guest + "12", "3 Me"));
    EXPECT_EQ(club->Members[0]->Role, ClubMemberVO::ClubRole::Member);
    EXPECT_EQ(club->Members[2]->Role, ClubMemberVO::ClubRole::Admin);

    // An unknown id changes nothing.
    club->RemoveMember("nobody");
    club->RemoveMember("123456");
    EXPECT_THAT(rankingOf(*club), ElementsAre("1 " + guest + "12", "2 Me"));

    // The club is at level 2, the last in this table, so there is a current level but no next one.
    ClubModel::ClubLevelVOs = {{.level = 1}, {.level = 2, .max_members = 30}};
    EXPECT_EQ(club->CurrentLevelVO()->max_members, 30);
    EXPECT_FALSE(club->NextLevelVO());
}

TEST_F(ClubModelTest, DonationsFollowThePlayersOwnRecord)
{
    ClubModel model({});
    model.SetCurrentClub(threeMembers());
    EXPECT_TRUE(model.IsAdmin());
    // Five donations are allowed in 24 hours and one has been made today.
    EXPECT_EQ(model.CurrentClub->Self->LeftDonationTimes, 4);
    // Three donations cost 500 * 2 * 3 = 3000: the club's base, the member's multiplier and the
    // count. Exactly that much is enough; one coin less is not.
    storage.setCoins(3000);
    EXPECT_FALSE(model.LowBalance(3));
    storage.setCoins(2999);
    EXPECT_TRUE(model.LowBalance(3));

    model.RemoveMember("12345678");
    // Setting the club again looks for the player among its members anew, and by now the player is
    // not there.
    model.SetCurrentClub(model.CurrentClub);
    EXPECT_FALSE(model.IsAdmin());
}

TEST_F(ClubModelTest, MessagesPushedBeforeTheHistoryEndUpBehindIt)
{
    ClubModel model({});
    // 8 comes before any history and must outlast the null one. The history then goes in front of
    // it, giving 1, 2, 8; 9 is added at the end and 2 removed.
    model.AddChatMessage(*messages({8}));
    model.SetChatMessage(nullptr);
    model.SetChatMessage(messages({1, 2}));
    model.AddChatMessage(*messages({9}));
    model.RemoveChatMessage(2);

    List<qint64> ids;
    for (const auto& message : model.GetChatMessage()->MessageList)
        ids.push_back(message->Id);
    EXPECT_THAT(ids, ElementsAre(1, 8, 9));
}

TEST_F(ClubModelTest, TheNextAccountKeepsThePricesButNotThePurchases)
{
    // Icon 1 costs 0 and can be used without a purchase; icon 2 can be used only once bought.
    ClubModel::ClubIconSettingData = std::make_shared<IconSettingData>(
        smartfox::Array{Object{{"icon_id", 1}, {"price_coins", 0.0}}, Object{{"icon_id", 2}, {"price_dinero", 5.0}}});
    ClubModel::ClubIconSettingData->BuySuccess(2);
    ClubModel::PurchasedClubIcons = ClubModel::PurchasedClubEmotions = {2};
    EXPECT_TRUE(ClubVO::ClubIconSettingData()->GetSettingVo(2)->IsCanUse());

    // Made only for what its construction does: it clears the purchases and the marks on the icons
    // but keeps the prices.
    const ClubModel next({});
    EXPECT_TRUE(ClubVO::PurchasedClubIcons().empty() && ClubVO::PurchasedClubEmotions().empty());
    EXPECT_TRUE(ClubVO::ClubIconSettingData()->GetSettingVo(1)->IsCanUse());
    EXPECT_FALSE(ClubVO::ClubIconSettingData()->GetSettingVo(2)->IsCanUse());
}

TEST_F(ClubModelTest, TheSeasonEndsByTheServerClock)
{
    // The fixture's server clock stands 60 seconds before this time, so the result does not depend
    // on the machine's own clock.
    const ClubModel model({{"club_season_end_time", "2027-01-15 08:01:00"}});
    EXPECT_EQ(model.GetLeftTime(), 60);
    EXPECT_FALSE(model.IsOutdate());
    // No time is left now, and the very moment of the end already counts as over.
    storage.ServerTime += 60;
    EXPECT_TRUE(model.IsOutdate());
}

TEST_F(ClubModelTest, ANoticeIsReadInTheCurrentLanguageOrElseInEnglish)
{
    const Object notice{{"content_type", 10},
                        {"to_user_id", "null"},
                        {"en_message", "Up--Level 2"},
                        {"es_message", "Sube"},
                        {"pt_message", ""}};
    using enum eLocalizationLanguages;
    // There is no Italian text at all, and the Portuguese one is there but empty; both fall back
    // to English.
    for (const auto& [language, text] :
         {std::pair(Spanish, "Sube"), {Italian, "Up--Level 2"}, {Portuguese, "Up--Level 2"}}) {
        Localization::instance().CurrentLanguage = language;
        EXPECT_EQ(ClubChatMessageVO(notice).GetMessage(), text);
    }
    // "--" divides a notice into its parts. The language is still the loop's last, Portuguese, so
    // it is the English text that is divided.
    EXPECT_EQ(ClubChatMessageVO(notice).GetMessageList(), QStringList({"Up", "Level 2"}));
    // The word "null" sent as text stands for no receiver.
    EXPECT_EQ(ClubChatMessageVO(notice).ToUserId, "");
    EXPECT_EQ(ClubChatMessageVO("1", "hello").GetMessage(), "hello");
}

TEST_F(ClubModelTest, AnEmotionTravelsAsTextAndAForgedOneHasNoId)
{
    const QString sent = ClubChatEmotionVO("4", "wink").toMessage();
    EXPECT_TRUE(ClubChatEmotionVO::isEmotion(sent));
    EXPECT_EQ(ClubChatEmotionVO::fromMessage(sent).id, "4");
    // The marker alone, without a record around it, gives an empty id instead of failing.
    EXPECT_EQ(ClubChatEmotionVO::fromMessage("look: [@#Emotion]").id, "");
}

TEST_F(ClubModelTest, TheSeasonTellsWhereEachClubIsHeadingAndNamesItsRanges)
{
    const ClubSeasonVO season(table(R"({"category_list": [{"id": 7}, {"id": "3"}, {"id": 9}],
        "club_list": [{"category_id": 3, "coming_soon_category_id": 9, "join_type": "2"},
                      {"category_id": "3", "coming_soon_category_id": 7}, {"category_id": 9, "coming_soon_category_id": 1}],
        "rank_list": [{"from_rank": 2, "to_rank": 10}, {"to_rank": 50}, {"from_rank": "51", "reward": "5000000000"}]})"));
    // UpOrDown is the position of the coming category in category_list less that of the present
    // one. The categories 7, 3 and 9 stand at 0, 1 and 2, so 3 to 9 gives 1 and 3 to 7 gives -1.
    // Category 1 is not in the list and counts as -1, so from 9 it gives -1 - 2 = -3.
    EXPECT_THAT((List<int>{season.ClubList[0]->UpOrDown, season.ClubList[1]->UpOrDown, season.ClubList[2]->UpOrDown}),
                ElementsAre(1, -1, -3));
    EXPECT_EQ(season.ClubList[0]->GetInviteType(), ClubVO::InviteType::Invite);
    // A range without a start is written with "<" and one without an end with ">".
    EXPECT_EQ(season.RankList[0].RankOrdinalStr + season.RankList[1].RankOrdinalStr + season.RankList[2].RankOrdinalStr,
              "2nd-10th<50th>51st");
    EXPECT_EQ(season.RankList[2].Reward, 5'000'000'000);
}

} // namespace
