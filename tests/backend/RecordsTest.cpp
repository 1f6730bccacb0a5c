/*
 * Feeds small pieces of server JSON to the record and content classes and checks what they make of
 * odd, missing or badly typed values. Player records are read through the data held by Storage,
 * which signedIn() replaces, while products and contents are built from their own entries by
 * productOf() and contentOf(). Settings, preferences and the server time are shared state outside
 * the records, so several tests set them first and then build a new record to see what it picks
 * up.
 */
#include "backend/contents/BankVO.h"
#include "backend/contents/BonusVO.h"
#include "backend/contents/CustomVO.h"
#include "backend/contents/PopupVO.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/AgeVO.h"
#include "backend/records/DoubleXpVO.h"
#include "backend/records/FreeGameVO.h"
#include "backend/records/GameVO.h"
#include "backend/records/LobbyVO.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/SocialUserVO.h"
#include "backend/records/VEVAdezVO.h"
#include "core/assets/AssetDescription.h"
#include "core/localization/Languages.h"
#include "core/storage/Storage.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"
#include "tests/support/Fixtures.h"

using testing::ElementsAre;

namespace {

Dict json(const QByteArray& text)
{
    return Value::fromJson(text).value().asDict();
}

class Records : public StageTest {
protected:
    // Puts the data into Storage and hands back Storage's own UserData(), so that a record given
    // the result and a record that looks in Storage by itself read the same player.
    static Dict signedIn(const QByteArray& playerData)
    {
        Storage::GetInstance().m_UserDataDictionary = json(playerData);
        return Storage::GetInstance().UserData();
    }

    // `items` is the inside of a JSON list, so several items can be passed with commas between
    // them. The fixed fields matter to the callers: product id 7 and the prefix "sale" make the
    // name "sale_7", and the loyalty base of 10 enters the point sums.
    static std::shared_ptr<ProductVO> productOf(const QByteArray& items)
    {
        return ProductVO::CreateProduct(json(R"({"product_id": 7, "googlePlayID": "pack", "hash": "h", "price": "1.99",
            "loyalty_base_point": 10, "items": [)" +
                                             items + "]}"),
                                        eProductType::Promotion, "sale");
    }

    /// Null when the content refuses its entry.
    template <class Content> static std::shared_ptr<Content> contentOf(const QByteArray& entry)
    {
        // The class is chosen by the entry's own type name, which must be a known one because the
        // result of typeNamed() is dereferenced unchecked. A null result can mean a refused entry,
        // but also a content of another class than the one asked for.
        const auto content =
            ExternalContentVO::FactoryCreate(*ExternalContentVO::typeNamed(json(entry)["type"].text()));
        return content->Init(json(entry)) ? std::dynamic_pointer_cast<Content>(content) : nullptr;
    }
};

TEST_F(Records, ThePlayerIsALiveViewOfThePlayerData)
{
    // Several values have the wrong type on purpose: a number for `is_block_purchase` and a text
    // for `is_new` both read as false. The hourly amount stands under "12" and is found although
    // the level is 12.7.
    const Dict data = signedIn(R"({"score": {"level": 12.7, "coins": "50"}, "bonus": {"hourly_bonuses": {"12": 400}},
        "daily_bonus": [1, 2, 3, 4, 5, 6, 7], "is_block_purchase": 1, "new_max_bet": -1, "is_new": "true",
        "bonuses": [{"level_up_bonus": 100}, {"level_up_bonus": "250"}]})");
    GuestUserVO user(data);
    // The balance is changed after the record was built; a record that had copied its coins would
    // still say 50.
    Storage::GetInstance().setCoins(75);
    EXPECT_EQ(user.Coins(), 75);
    EXPECT_EQ(user.HourlyBonusAmount(), 400);
    EXPECT_FALSE(user.IsUserPurchaseBlocked());
    EXPECT_FALSE(user.IsNewUser());
    EXPECT_FALSE(user.NewMaxBet());

    EXPECT_EQ(user.TotalLevelUpCoinBonusFromDictionary(), 350);
    // The list is changed in place and the record sees it. One amount that is no number voids the
    // whole sum: 100 + 250 gave 350, and with "plenty" added the result is 0 rather than 350.
    data["bonuses"].asArray().add(Dict{{"level_up_bonus", "plenty"}});
    EXPECT_EQ(user.TotalLevelUpCoinBonusFromDictionary(), 0);

    // The place in the seven-day list fits (days - 1) % 7: day 9 gives 8 % 7 = 1 and day 7 gives
    // 6. Day 0 gives -1, which is no place in the list, so a caller has to check before it uses
    // the result as an index.
    for (const auto& [days, place] : {std::pair(9, 1), {7, 6}, {0, -1}}) {
        data.set("days_in_a_row", days);
        EXPECT_EQ(user.AmountOfDaysInARow(), place);
    }
}

TEST_F(Records, BetStepsAndTheFeedbackCooldownOutliveTheRecord)
{
    const Dict data = signedIn(R"({"bet_steps": []})");
    // A new record is built for each question in this test, so whatever is remembered between two
    // lines has to live outside the record.
    EXPECT_TRUE(GuestUserVO(data).BetStepValuesList().empty());
    // The player data still has an empty list here; the steps now come from the preference, as a
    // fallback.
    Preferences::setString("LocalizeBetSteps", "[100,200]");
    EXPECT_THAT(GuestUserVO(data).BetStepValuesList(), ElementsAre(100, 200));

    EXPECT_FALSE(GuestUserVO(data).GetUserSuggestionIsCD());
    GuestUserVO(data).UpdateUserSuggestionCD();
    // The two waits add up to 61 minutes, which puts the end of the cooldown between 59 and 61
    // minutes after the feedback.
    away(59 * 60);
    EXPECT_TRUE(GuestUserVO(data).GetUserSuggestionIsCD());
    away(2 * 60);
    EXPECT_FALSE(GuestUserVO(data).GetUserSuggestionIsCD());
}

TEST_F(Records, QuestionsFallBackToEnglishAndAnswersSplitTheirOptions)
{
    // Two questions and one answer leave one pending. The answer's options come as the text "3,5"
    // and are split into numbers.
    const FBUserVO user(signedIn(R"({"user_info": {
        "preferences": [{"preferences_id": 1, "type": "select_mul", "question_en": "When?", "question_es": "¿Cuándo?"},
                        {"preferences_id": 2, "type": "textarea"}],
        "preferences_answer": [{"preferences_id": 1, "option_id": "3,5"}]}})"));
    const SocialUserVO::Preference question = user.Preferences()->front();
    EXPECT_EQ(question.GetQuestion(int(eLanguageCode::es_ES)), "¿Cuándo?");
    // There is no text for this language, and -1 is no language at all; both must end at the
    // English text instead of an empty one.
    EXPECT_EQ(question.GetQuestion(int(eLanguageCode::en_PH)), "When?");
    EXPECT_EQ(question.GetQuestion(-1), "When?");
    EXPECT_THAT(*user.PreferenceAnswers()->front().OptionIDs, ElementsAre(3, 5));
    EXPECT_EQ(user.UserPendingPreferencesCount(), 1);
}

TEST_F(Records, SettingsAreWrittenThroughOnlyWhereThereIsABlock)
{
    // No settings block exists yet, so the 33 is dropped and the next read gives the default of
    // 30.
    SettingsVO().setAPITimeout(33);
    EXPECT_EQ(SettingsVO().APITimeout(), 30);
    EXPECT_TRUE(SettingsVO().CameraCall());
    // The port has no default to fall back on, so reading it without a block throws, unlike the
    // timeout and the camera setting.
    EXPECT_THROW(SettingsVO().SFSPort(), Error);

    // With a block in place a write reaches the player data, so a newly built SettingsVO reads 23.
    // A missing entry still gives its default, 5 retries, and the text "0" counts as false.
    signedIn(R"({"mobile_data": {"settings": {"api_call_timeout": 20, "camera_call": "0"}}})");
    SettingsVO().setAPITimeout(23);
    EXPECT_EQ(SettingsVO().APITimeout(), 23);
    EXPECT_EQ(SettingsVO().APIRetry(), 5);
    EXPECT_FALSE(SettingsVO().CameraCall());
    SettingsVO().setCameraCall(true);
    EXPECT_TRUE(SettingsVO().CameraCall());
}

struct Phone {
    const char* locale;
    eLanguageCode language;
};
// Built on the harness and not on StageTest, because the test has to set the phone's locale before
// it calls start() itself.
class FirstLanguage : public HarnessTest<Stage>, public testing::WithParamInterface<Phone> {};

TEST_P(FirstLanguage, FollowsThePhoneUntilThePlayerChooses)
{
    config.setValue("device.locale", GetParam().locale);
    start();
    EXPECT_EQ(SettingsVO().LanguageCode(), GetParam().language);
    EXPECT_EQ(Storage::Language(), int(GetParam().language));

    // From here on the player's choice wins over the phone, whichever of the locales the test runs
    // with.
    SettingsVO().setLanguageCode(eLanguageCode::es_ES);
    EXPECT_EQ(SettingsVO().LanguageCode(), eLanguageCode::es_ES);
    EXPECT_EQ(SettingsVO().LocaleString(), "pt_PT");
}

// An exact locale wins; otherwise the language part decides, so pt_AO gets Brazilian Portuguese
// and fr_CA gets French. German has no match here and ends at American English. The locale also
// names the test, which works because the names are unique and hold only letters and underscores.
INSTANTIATE_TEST_SUITE_P(Records, FirstLanguage,
                         testing::Values(Phone{"pt_PT", eLanguageCode::pt_PT}, Phone{"pt_AO", eLanguageCode::pt_BR},
                                         Phone{"en_PH", eLanguageCode::en_PH}, Phone{"fr_CA", eLanguageCode::fr_FR},
                                         Phone{"de_DE", eLanguageCode::en_US}),
                         [](const auto& info) { return info.param.locale; });

TEST_F(Records, TheLobbyReadsTheLastListOfACategoryAndDownloadsOnlyWhatItCanUse)
{
    EXPECT_THROW(MobileDataVO(), Error);
    // The entries cover one rule each: `multiplayer` comes twice and the later list of two counts,
    // the bare 5 is passed over, and of the four assets just "a" qualifies. The others fail by
    // their .swf name, by `onLoad` being false and by an empty url. The language file joins the
    // downloads although it stands outside the asset list.
    const Dict data =
        signedIn(R"({"bonus": {"time_next_bonus": 1000}, "mobile_data": {"page_width": 2.5, "page_height": "720",
        "icon_list": [{"category": "multiplayer", "list": [1]}, 5, {"category": "multiplayer", "list": [2, 3]}],
        "lang": {"name": "languages", "url": "u"},
        "asset_list": {"Android": {"assets": [{"referenceID": "a", "onLoad": true, "url": "u"},
            {"referenceID": "b.swf", "onLoad": true, "url": "u"}, {"referenceID": "c", "onLoad": false, "url": "u"},
            {"referenceID": "d", "onLoad": true, "url": ""}]}}}})");
    MobileDataVO lobby;
    EXPECT_EQ(lobby.PageWidth(), 2);
    EXPECT_EQ(lobby.PageHeight(), 720);
    EXPECT_EQ(lobby.LobbyMultiplayerIcons()->count(), 2);
    // A category that the data lacks gives an empty list and not a null one, so callers can use it
    // at once.
    EXPECT_TRUE(lobby.LobbyFavIcons()->empty());
    EXPECT_THAT(LobbyVO().GetDownloadNames(), ElementsAre("a", "languages"));

    // The bonus was due at 1000 and the time is 1005; the 5 seconds of delay must come out as 0,
    // not as a negative wait.
    Storage::GetInstance().ServerTime = 1005;
    EXPECT_EQ(GameVO(data).TimeTillHourlyCollect(), 0);
}

TEST_F(Records, AWheelIsFilledUpToSixteenWedgesAndSkipsWhatItCannotShow)
{
    // The largest wedge is given as index 16, one past the last of sixteen wedges, so
    // GetMaxValue() answers 0. Of the black wedges, 99 and -1 lie outside the wheel and are
    // dropped.
    const auto wheel = productOf(R"({"type": "wheel", "coins": [50, 10, 40, 20, 30], "max_coin_index": 16,
        "black_wedge_index": [2, 99, 7, -1]})")
                           ->GetItemWheel();
    // The five amounts keep their order, and the eleven added ones run through the sorted amounts
    // from the second smallest: 20, 30, 40, 50, 10, 20 and so on. Both black wedges, 2 and 7, then
    // hold 40, so an index may point at a wedge that was filled in.
    EXPECT_THAT(wheel->Coins, ElementsAre(50, 10, 40, 20, 30, 20, 30, 40, 50, 10, 20, 30, 40, 50, 10, 20));
    EXPECT_THAT(wheel->BlackWedgeIndex, ElementsAre(2, 7));
    EXPECT_EQ(wheel->GetBlackWedgeMaxValue(), 40);
    EXPECT_EQ(wheel->GetMaxValue(), 0);

    // The unusable items are left out one by one and the product itself survives with an empty
    // list.
    EXPECT_TRUE(
        productOf(R"({"type": "wheel", "coins": []}, {"type": "puzzle"}, {"type": "Coins"}, 3)")->Items.empty());
    EXPECT_FALSE(ProductVO::CreateProduct(json(R"({"googlePlayID": "x", "items": []})"), eProductType::Wheel, ""));
    // The list is static and shared by all products. It holds the two that productOf() made here;
    // the refused one above must not have been entered.
    EXPECT_EQ(ProductVO::ProductList.count(), 2);
}

TEST_F(Records, AProductSumsItsItemsUpAndComesBackWholeFromItsRecord)
{
    // The coins of the wheel exceed 32 bits, so an amount that passed through an int anywhere on
    // the way would not come back as 5,000,000,000.
    const auto product =
        productOf(R"({"type": "coins", "base_coins": 100000, "coins_discount": 50, "after_discount_coins": 200000},
        {"type": "chips", "after_discount_chips": 9}, {"type": "wheel", "coins": [5000000000], "black_wedge_index": [1]},
        {"type": "double_xp", "double_xp_duration": 60})");
    // The record goes through JSON text and back, as a stored one would, so that a value which
    // survives only in memory is noticed.
    const auto copy = ProductVO::fromRecord(json(Value(product->toRecord()).toJson()));
    for (const auto& each : {product, copy}) {
        EXPECT_EQ(each->Name, "sale_7");
        EXPECT_EQ(each->Price, 1.99f);
        EXPECT_EQ(std::tuple(each->Amount, each->WasAmount, each->Discount, each->ChipsAmount),
                  std::tuple(200000, 100000, 50, 9));
        EXPECT_EQ(each->GetItemWheel()->GetBlackWedgeMaxValue(), 5'000'000'000);
        EXPECT_EQ(each->item<ProductVO::ItemDoubleXp>()->DoubleXpDuration, 60);
    }

    // The base is 10 points. Three purchases with the factor 2 give 25, which fits 10 × (1 + 3 /
    // 2), and the second argument caps the result, so a cap of 20 turns 25 into 20.
    EXPECT_EQ(product->GetProductPurchaseLP(3, 100, 2), 25);
    EXPECT_EQ(product->GetProductPurchaseLP(3, 20, 2), 20);
    // No factor gives the cap, however few the purchases.
    EXPECT_EQ(product->GetProductPurchaseLP(0, 100, 0), 100);
    EXPECT_EQ(product->GetProductPurchaseLP(3, 100, 0), 100);
}

TEST_F(Records, ABankSortsItsPackagesAndMarksTwo)
{
    QByteArrayList products;
    // The order is neither rising nor falling, so the sorted result can't come about by chance.
    for (const char* coins : {"5", "50", "20", "100"}) {
        products.append(R"({"googlePlayID": "x", "hash": "h", "items": [{"type": "coins", "after_discount_coins": )" +
                        QByteArray(coins) + "}]}");
    }
    // After sorting, the largest package is marked as best and the third, with 20 coins, as
    // popular. No package bears both marks.
    const auto bank = contentOf<BankVO>(R"({"type": "bank", "products": [)" + products.join(',') + "]}");
    List<std::tuple<double, bool, bool>> packages;
    for (const auto& product : bank->ProductList)
        packages.emplace_back(product->Amount, product->IsBest, product->IsPopular);
    EXPECT_EQ(packages,
              (decltype(packages){{100, true, false}, {50, false, false}, {20, false, true}, {5, false, false}}));
}

TEST_F(Records, APopupPicksItsPictureItsTriggersAndItsHours)
{
    // The first url has its last slash escaped, so it must be decoded before the file name is cut
    // off; otherwise the name would not be "es.png". The unknown trigger `whenever` must not spoil
    // the entry.
    const auto popup = contentOf<PopupVO>(R"({"type": "popup", "display_end_time": "2026-06-17 12:01:00",
        "art": [{"lang": "ES", "file": {"file_id_android": "http://h%2Fes.png"}},
                {"lang": "EN", "file": {"file_id_android": "http://h/en.png"}}],
        "triggers": {"enter_lobby": "1", "enter_game_id": 123, "back_to_lobby": "false", "out_of_coins_game_id": -1,
                     "click_behaviour": "open_bank", "whenever": 1}})");
    // There is no Portuguese picture, so that language gets the English one.
    for (const auto& [language, file] : {std::pair(eLanguageCode::es_ES, "es.png"), {eLanguageCode::pt_BR, "en.png"}}) {
        SettingsVO().setLanguageCode(language);
        EXPECT_EQ(popup->FileName(), file);
    }

    using enum PopupVO::eTriggerType;
    EXPECT_EQ(popup->ClickBehaviour, PopupVO::eOnClickBehaviour::open_bank);
    // A trigger may be a plain switch, for which the game doesn't matter, or a game id: 123 fits
    // that game alone, while -1 fits any game, here 77. The text "false" leaves its trigger off.
    EXPECT_TRUE(popup->IsValid(enter_lobby, 77));
    EXPECT_TRUE(popup->IsValid(enter_game_id, 123));
    EXPECT_FALSE(popup->IsValid(enter_game_id, 77));
    EXPECT_TRUE(popup->IsValid(out_of_coins_game_id, 77));
    EXPECT_FALSE(popup->IsValid(back_to_lobby, -1));

    EXPECT_TRUE(popup->GetOpenForTime());
    // The display ends less than 61 seconds after the stage's starting time, so this wait carries
    // the clock past it.
    away(61);
    EXPECT_FALSE(popup->GetOpenForTime());
}

TEST_F(Records, ContentsRefuseTheEntriesTheyCannotUse)
{
    // The first three lack their picture, products or variables. The two bonuses share id and type
    // and differ in what is wrong: one has no amount, the other has one but an empty status.
    for (const char* entry :
         {R"({"type": "popup"})", R"({"type": "bank"})", R"({"type": "variables"})",
          R"({"type": "bonus", "bonus_id": "a", "bonus_type": "coins"})",
          R"({"type": "bonus", "bonus_id": "a", "bonus_type": "coins", "amount": 1, "bonuses_status": ""})"})
        EXPECT_FALSE(contentOf<ExternalContentVO>(entry)) << entry;

    // Here the number 1 and the text "TRUE" both switch something on, and a missing variable stays
    // off.
    const auto switches =
        contentOf<CustomVO>(R"({"type": "variables", "variables": {"is_multiplayer": 1, "is_video_bingo": "TRUE"}})");
    EXPECT_EQ(std::tuple(switches->IsMultiplayer, switches->IsMultiplayerPopup, switches->IsMultiplayerVideoBingo),
              std::tuple(true, false, true));
}

TEST_F(Records, AContentWhoseHoursCannotBeReadIsLeftOutWithOneLine)
{
    const QByteArray k_Art = R"("art": [{"lang": "all", "file": {"file_id_android": "http://h/p.png"}}])";
    // Each row spoils the hours differently: a word instead of a time, a month and day that don't
    // exist, and an unreadable start beside a good end. One bad time is enough to refuse the
    // content.
    for (const char* hours : {R"("display_start_time": "soon")", R"("display_end_time": "2026-13-45 10:00:00")",
                              R"("start_in": "later", "end_in": "2026-06-17 12:00:00")"}) {
        const QByteArray entry = QByteArray(R"({"type": "popup", "name": "w", )") + k_Art + ", " + hours + "}";
        EXPECT_FALSE(contentOf<ExternalContentVO>(entry)) << entry.toStdString();
    }
    // Three refused contents give three lines, so each is reported once, with its name.
    EXPECT_EQ(logged("Left out the content w"), 3);
    // The same picture with readable hours is accepted, which shows that the hours alone caused
    // the refusals above.
    EXPECT_TRUE(contentOf<ExternalContentVO>(QByteArray(R"({"type": "popup", )") + k_Art +
                                             R"(, "display_end_time": "2026-06-17 12:01:00"})"));
}

TEST_F(Records, FreeCardsApplyToTheirGamesAndCardCounts)
{
    const auto room = static_cast<eUIState>(3);
    FreeGameVO cards;
    // Two free cards for three games, valid when playing with 1 or 3 cards.
    cards.InitFreeCardVO(json(R"({"machine_type": 0, "game_id": "12,15,40", "count": 2, "multi": "1,3"})"));
    // The two flags answer different questions: with 3 cards game 12 is marked as free, while with
    // 2 cards the game still has free ones but this card count isn't marked. Game 40 is listed and
    // is refused in this room all the same, so being listed isn't enough.
    EXPECT_TRUE(cards.GetGameSpinStatus(room, 12, 3).isMarkFree);
    EXPECT_TRUE(cards.GetGameSpinStatus(room, 12, 2).hasFreeGames);
    EXPECT_FALSE(cards.GetGameSpinStatus(room, 12, 2).isMarkFree);
    EXPECT_FALSE(cards.GetGameSpinStatus(room, 13, 3).hasFreeGames);
    EXPECT_FALSE(cards.GetGameSpinStatus(room, 40, 3).hasFreeGames);
    EXPECT_FALSE(cards.GetFreeStart(FreeGameVO::Slot, 12));
    EXPECT_TRUE(cards.GetLobbyBtnSpinStatus(2, 15));

    // A count of 0 uses the offer up, and the lobby button loses its mark although the list of
    // games is unchanged.
    cards.SynCount(0);
    EXPECT_FALSE(cards.GetLobbyBtnSpinStatus(2, 15));
}

TEST_F(Records, DoubleExperienceStartsNowOrLengthens)
{
    // One bonus ran out at 500 and the other runs until 10,600. Adding an hour starts the first
    // from now, 10,000 + 3,600 = 13,600 with the half second dropped, and lengthens the second to
    // 14,200, so its remaining time isn't lost.
    Storage::GetInstance().ServerTime = 10'000.5;
    DoubleXpVO over(500), running(10'600);
    EXPECT_EQ(over.GetIsOpen(), 0);
    over.Add(3600);
    running.Add(3600);
    EXPECT_EQ(over.ExpiredTimestamp, 13'600);
    EXPECT_EQ(running.ExpiredTimestamp, 14'200);
}

TEST_F(Records, TheAgeGateIsOnlyOnWhenAskedFor)
{
    // The switch must be a real boolean; the text "true" leaves the gate off. The age is read more
    // leniently: "18" as text counts, reaching the limit is enough, and null means that no age was
    // given yet.
    EXPECT_FALSE(AgeVO(json(R"({"is_check_age": "true"})")).IsCheckAge);
    EXPECT_TRUE(AgeVO(json(R"({"is_check_age": true, "age_limit": 18, "age_input": null})")).IsNew);
    EXPECT_FALSE(AgeVO(json(R"({"is_check_age": true, "age_limit": 18, "age_input": 17})")).IsAllowed());
    EXPECT_TRUE(AgeVO(json(R"({"is_check_age": true, "age_limit": 18, "age_input": "18"})")).IsAllowed());
}

TEST_F(Records, TheVipClubNeedsAContactPictureAndFallsBackToEnglish)
{
    VEVAdezVO club;
    // Init() refuses an empty contact file, and the same object can be initialised again
    // afterwards.
    EXPECT_FALSE(club.Init(json(R"({"message": [], "contact_file": {}})")));
    // The two messages use different keys, `is_confirm` and `is_collected`, and both are read into
    // IsConfirmed; the text "0" counts as not confirmed.
    ASSERT_TRUE(club.Init(json(R"({"contact_file": {"EN": "http://h/vip/contact_en.png"}, "message": [
        {"id": 1, "message_en": "Hello", "is_confirm": 1},
        {"id": 2, "is_collected": "0", "reward_items": [{"type": "coins", "data": 5}]}]})")));
    SettingsVO().setLanguageCode(eLanguageCode::it_IT);
    EXPECT_EQ(club.GetAssetDescription().Name, "contact_en.png");
    EXPECT_EQ(club.Messages[0]->GetVIPMessage(0), "Hello");
    EXPECT_TRUE(club.Messages[0]->IsConfirmed);
    EXPECT_FALSE(club.Messages[1]->IsConfirmed);
    EXPECT_EQ(club.Messages[1]->RewardItems.count(), 1);
}

} // namespace
