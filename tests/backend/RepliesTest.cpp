/*
 * Signs the real client in to the sandbox server, sends requests and checks what each reply
 * changes in the client's records, balance and events. Past events or faulty replies are arranged
 * on the sandbox side, mostly before the request they concern, since the client learns of them
 * only through an answer. Requests are asynchronous: a test starts listening with heard(), calls
 * the client, and must let roundTrip() pass before it looks at the result. gainOf() does that
 * waiting itself and also compares the client's coins with the server's. Many tests repeat a
 * request to show that a reward isn't paid twice.
 */
#include "backend/contents/BankVO.h"
#include "backend/contents/BonusVO.h"
#include "backend/records/AgeVO.h"
#include "backend/records/GameVO.h"
#include "backend/records/InviteRewardVO.h"
#include "backend/records/PendingRoundVO.h"
#include "backend/records/SocialUserVO.h"
#include "backend/records/VEVAdezVO.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/ClubSeasonVO.h"
#include "core/assets/AssetDescription.h"
#include "core/events/AccountEvents.h"
#include "core/events/ClubEvents.h"
#include "core/events/EconomyEvents.h"
#include "core/events/LobbyEvents.h"
#include "core/events/MachineEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ProgressionEvents.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "integrations/links/DeepLinkManager.h"
#include "progression/puzzles/AlbumVO.h"
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/economy/Loyalty.h"
#include "sandbox/economy/Rewards.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Levels.h"
#include "tests/backend/BackendTest.h"
#include "ui/effects/EffectManager.h"

using testing::ElementsAre;

namespace {

class Replies : public BackendTest {
protected:
    /// Signs in as a player whom `prepare` has given a past.
    void signInAfter(const std::function<void(sandbox::Player&)>& prepare)
    {
        // The token's reply is the moment at which the new guest can be found on the server.
        // Changing the player here, before the client has the token, makes the past part of what
        // the login then brings. The lambda keeps its own copy of `prepare`, because it runs later
        // than this call; variables that `prepare` refers to must live until the sign-in is over.
        sandbox().traffic().rewriteReplies("get_guest_token.php", [this, prepare](Json& reply) {
            sandbox().players().update(*sandbox().players().findByLogin("guest", reply["token"]), prepare);
        });
        signIn();
    }

    /// What the client's balance rose by during the request, which must be what the server's did.
    double gainOf(const std::function<void()>& request)
    {
        // The result is the client's own difference, and the comparison with the server comes
        // before it is returned. A reward that just one side booked therefore fails here, even
        // where the caller expects 0.
        const double before = storage().Coins();
        request();
        roundTrip();
        EXPECT_EQ(storage().Coins(), player().coins);
        return storage().Coins() - before;
    }

    // The count covers all waiting effects on screen, whoever added them, so tests compare it with
    // the number that they put there themselves.
    static int spinners() { return EffectManager::getInstance()->WaitEffectCount; }
    static void showSpinner() { EffectManager::getInstance()->AddEffect("effect_wait"); }
};

TEST_F(Replies, TheLoginKeepsTheUsableContentsInOrderAndQueuesTheirPictures)
{
    // Between the usable entries stand an unknown type, an empty object and a bare number, none of
    // which may stop the reading. In the bank "broken" a single price that is no number costs the
    // whole bank, whereas an empty product list is fine.
    patchReplies("guest_connect.php", Json::parse(R"({"external_contents": {"list": [
        {"type": "bank", "name": "first", "products": []}, {"type": "Po"}, {"type": "reward_wheel"}, {}, 7,
        {"type": "bank", "name": "broken", "products": [{"googlePlayID": "x", "hash": "h", "items": [], "price": "free"}]},
        {"type": "popup", "name": "news", "art": [{"lang": "all", "file": {"file_id_android": "http://127.0.0.1:1/news.png"}}]},
        {"type": "chipbank", "name": "chips", "products": []}, {"type": "bank", "name": "last", "products": []}]}})"));
    signIn();

    QStringList names;
    for (const auto& content : client().ExternalContents)
        names.append(content->Name);
    EXPECT_THAT(names, ElementsAre("first", "news", "chips", "last"));
    // Of the two banks that were kept the later one counts; the chip bank is a type of its own and
    // doesn't compete.
    EXPECT_EQ(client().BankVO()->Name, "last");
    EXPECT_TRUE(storage().FindDownloadAsset("news.png"));

    EXPECT_EQ(client().PopupVOs().count(), 1);
    // One content leaves the list, four becoming three, while PopupVOs() still answers with its
    // one popup.
    client().RemovePurchasedItem(int(ExternalContentVO::TypeEnum::popup));
    EXPECT_EQ(client().ExternalContents.count(), 3);
    EXPECT_EQ(client().PopupVOs().count(), 1);
}

TEST_F(Replies, APlayerWhoFinishedEveryAlbumKeepsTheLastOne)
{
    sandbox().traffic().rewriteReplies("guest_connect.php", [](Json& reply) {
        // Both templates are copied out before the next line empties the lists they come from;
        // references would be left pointing at nothing.
        const Json album = reply["album"][0], page = reply["puzzle"][0];
        reply["album"] = reply["puzzle"] = Json::array();
        // Albums 71 and 72 are completed and have no time limits, while 73 is marked as current
        // but ended long ago. With no album left to play, the last completed one, 72, is kept, and
        // just its pages are queued for download.
        for (const int id : {71, 72, 73}) {
            const bool isExpired = id == 73;
            reply["album"].emplace_back(album).update({{"id", id},
                                                       {"start_time", isExpired ? Json("2020-01-01") : Json()},
                                                       {"end_time", isExpired ? Json("2020-02-01") : Json()}});
            reply["puzzle"].emplace_back(page).update(
                {{"album_id", id}, {"status", isExpired ? "current" : "completed"}});
        }
    });
    signIn();
    // Stops the test here on any other count, because the next line reads the first album.
    ASSERT_EQ(client().Albums.count(), 1);
    EXPECT_EQ(client().Albums[0]->ID, 72);
    EXPECT_TRUE(storage().FindDownloadAsset("album72pages.hd"));
    EXPECT_FALSE(storage().FindDownloadAsset("album71pages.hd"));
}

TEST_F(Replies, TheHourlyCyclePaysThreeBonusesAndThenAWheel)
{
    signIn();
    const auto collects = heard<SocialHourlyCollectEvent>();
    const auto spins = heard<SocialWheelResponseEvent>();
    const double start = storage().Coins();
    // Each round collects, tries again at once and gets nothing because the next bonus is an hour
    // away, and then clears that wait on the server. After the third round this also leaves the
    // way free for the wheel.
    for (int collect = 1; collect <= 3; ++collect) {
        EXPECT_EQ(gainOf([] { client().CallCollectHourly(); }), client().GetUserVO()->HourlyBonusAmount());
        EXPECT_EQ(client().GameVO()->BonusCount(), collect);
        EXPECT_NEAR(client().GameVO()->TimeTillHourlyCollect(), 3600, 1);
        EXPECT_EQ(gainOf([] { client().CallCollectHourly(); }), 0);
        changePlayer([](sandbox::Player& player) { player.state("hourly")["time_next_bonus"] = 0; });
    }
    // Six requests were made and three paid; the refused ones raise no event. The ASSERT protects
    // front() on the next line.
    ASSERT_EQ(collects->count(), 3);
    EXPECT_EQ(collects->front().param["balance_before"].toDouble(), start);

    const double prize = gainOf([] { client().CallWheelSpin(); });
    // The wheel's prize isn't fixed, so it is checked against the values that the client shows on
    // its wedges.
    EXPECT_TRUE(client().GameVO()->HourlySpinValues().contains(qint64(prize)));
    EXPECT_EQ(spins->front().param["value"].toDouble(), prize);
    // The spin closes the cycle: the count goes from 3 back to 0.
    EXPECT_EQ(client().GameVO()->BonusCount(), 0);
}

TEST_F(Replies, AWheelThatWasBoughtIsSpunOnce)
{
    signInAfter([this](sandbox::Player& player) {
        // With a single amount the wheel can pay nothing but 777, wherever it stops, so the result
        // is certain without steering chance.
        sandbox::grant(sandbox(), player, Json::parse(R"([{"type": "wheel_purchased", "data": {"products": [
            {"googlePlayID": "w", "hash": "h", "items": [{"type": "wheel", "coins": [777]}]}]}}])"));
    });
    EXPECT_TRUE(client().GetWheelPurchasedVo());
    EXPECT_EQ(gainOf([] { client().CallPurchasedWheelSpin(); }), 777);
    EXPECT_EQ(gainOf([] { client().CallPurchasedWheelSpin(); }), 0);
}

TEST_F(Replies, TheDailyBonusIsPaidOnce)
{
    // The patch must come before the sign-in, since it decides whether a new player finds a daily
    // bonus waiting.
    sandbox().fixtures().patch("bonuses", R"({"daily_at_first_sign_in": true})");
    signIn();
    const auto responses = heard<SocialDailyResponseEvent>();
    EXPECT_EQ(gainOf([] { client().CallCollectDaily(); }), client().GetUserVO()->DailyBonusesAmounts()[0]);
    EXPECT_TRUE(client().GetUserVO()->WasDailyCollected());
    EXPECT_EQ(gainOf([] { client().CallCollectDaily(); }), 0);
    // The second request was refused and stays silent, so one event belongs to the two calls.
    EXPECT_EQ(responses->count(), 1);
}

TEST_F(Replies, ALevelUpBringsCoinsBetsAndLoyalty)
{
    // The level-up brings 10 loyalty points. Starting from 495 they make 505, which is enough for
    // the single loyalty level-up expected below.
    signInAfter([this](sandbox::Player& player) { sandbox::addLoyaltyPoints(sandbox(), player, 495); });
    // The experience changes on the server after the sign-in, so the client hears of it only
    // through the reply to CallLevelUp(). One point more than level 3 needs shows up again as
    // ThisLvlExpReq() + 1.
    changePlayer([this](sandbox::Player& player) { player.xp = sandbox::experienceOfLevel(sandbox(), 3) + 1; });
    const auto levelUps = heard<SocialLevelUpEvent>();
    const auto loyalty = heard<SocialUserLoyaltyLevelUpEvent>();
    const double coins = gainOf([] { client().CallLevelUp(); });

    SocialUserVO& user = *client().GetUserVO();
    EXPECT_EQ(user.Level(), 3);
    EXPECT_EQ(user.ExpCurrentAmount(), user.ThisLvlExpReq() + 1);
    EXPECT_EQ(user.TotalLevelUpCoinBonusFromDictionary(), coins);
    EXPECT_THAT(user.BetStepValuesList(), ElementsAre(10, 20, 50));
    EXPECT_GT(storage().CoinsLevelMultiplier, 1);
    EXPECT_EQ(loyalty->count(), 1);
    const Dict table = levelUps->front().param;
    EXPECT_EQ(table["coins"].toDouble(), coins);
    EXPECT_EQ(table["loyalty_point_bonus"].toFloat(), 10);
    EXPECT_EQ(table["level_after"].toInt(), 1);

    // Without new experience a second call finds no level to pay for.
    EXPECT_EQ(gainOf([] { client().CallLevelUp(); }), 0);
}

TEST_F(Replies, EmptyBetStepsAreReportedAndLeaveTheOldOnes)
{
    signIn();
    const auto updates = heard<SocialMachineBetStepsUpdate>();
    // The first, good reply gives the state that the empty one must not destroy: steps of 10 and
    // 20, with 10 as the default.
    client().CallGetMachineBetSteps(10);
    roundTrip();
    EXPECT_EQ(client().GetUserVO()->DefaultBetStep(), 10);

    // Announced before the faulty reply is asked for, because the client logs it as a problem.
    expectProblem("bet_steps 0  " + playerId);
    patchReplies("get_machine_settings", {{"bet_steps", Json::array()}});
    client().CallGetMachineBetSteps(10);
    roundTrip();
    EXPECT_EQ(logged("bet_steps 0  "), 1);
    // The one event is from the first reply. The empty one raises none and leaves the list alone,
    // but the default step does fall to 1.
    EXPECT_EQ(updates->count(), 1);
    EXPECT_EQ(client().GetUserVO()->DefaultBetStep(), 1);
    EXPECT_THAT(client().GetUserVO()->BetStepValuesList(), ElementsAre(10, 20));
}

TEST_F(Replies, EveryHeldRewardIsPaidOnceAndLeavesItsList)
{
    QString round, invite, purchase, gift;
    // The ids are filled in while the player is being prepared, that is during the sign-in, and
    // are empty before it. The amounts each take a decimal place of their own, so a wrong total
    // tells which reward went missing or was paid twice.
    signInAfter([&](sandbox::Player& player) {
        round = holdRound(player, sandbox::RoundKind::TournamentPrize, 50, 1);
        invite = holdInviteReward(player, player, 20);
        holdClubReward(player, 5'000'000'000, 300);
        purchase = holdPurchase(player, 4000, 10);
        gift = holdVipMessage(player, "Thanks", "For you", sandbox::coinReward(50'000));
    });
    EXPECT_EQ(client().PendingRoundVOs.front()->Type, PendingRoundVO::k_TournamentPrize);
    EXPECT_EQ(client().InviteRewards.front()->Hash, invite);

    // Each claim gets its own round trip; the last one is waited for by gainOf(). The message id
    // of 5,000,000,000 doesn't fit into 32 bits and has to reach the server unharmed.
    const auto collectAll = [&] {
        client().CallCollectPendingBonus(round);
        roundTrip();
        client().CallClaimInviteReward(invite);
        roundTrip();
        client().CallCollectMessage(5'000'000'000);
        roundTrip();
        client().CallCollectSecretBankItem(purchase);
        roundTrip();
        client().CallConfirmVIPMessage({{"id", gift}, {"action", "vip_club"}, {"type", "collect"}});
    };
    // 1 from the round, 20 from the invitation, 300 from the club, 4,000 from the purchase and
    // 50,000 from the message make 54,321.
    EXPECT_EQ(gainOf(collectAll), 54'321);
    EXPECT_EQ(gainOf(collectAll), 0);
    EXPECT_TRUE(client().PendingRoundVOs.empty());
    EXPECT_TRUE(client().InviteRewards.empty());
    // The message is the exception among the rewards: it stays in its list and is marked as
    // confirmed instead.
    EXPECT_TRUE(client().VEVAdezVO->Messages.front()->IsConfirmed);
    // The purchase was collected twice and counts once for the month.
    EXPECT_EQ(client().LoyaltyVO()->ThisMonthPurchaseCount(), 1);
}

TEST_F(Replies, RoundsFoundLaterJoinTheKnownOnes)
{
    // The same round is held once before the sign-in and once after it, so the client knows the
    // first and must ask for the second.
    const auto hold = [](sandbox::Player& player) { holdRound(player, sandbox::RoundKind::TournamentPrize, 50, 1); };
    signInAfter(hold);
    changePlayer(hold);
    const auto found = heard<SocialPendingRoundFoundEvent>();
    // The request is sent only while this flag is set. The first call uses it up, so two calls
    // make one post and raise one event.
    client().HasRoundPending = true;
    for (int call = 0; call < 2; ++call) {
        client().CallGetClaimBonuses();
        roundTrip();
    }
    EXPECT_EQ(posts("get_claim_bonuses"), 1);
    EXPECT_EQ(client().PendingRoundVOs.count(), 2);
    EXPECT_EQ(found->count(), 1);
}

TEST_F(Replies, ABonusLinkPaysOnceAndAlwaysAnswers)
{
    launch();
    // The id is set after the launch but before the sign-in, so the bonus of the link is already
    // known when the login has ended.
    DeepLinkManager::setBonus_id("welcome");
    signIn();
    EXPECT_EQ(client().getBonusVO("welcome")->Bonus_amount, 1000);

    const auto answers = heard<SocialBonusLinkCollectedEvent>();
    const auto collect = [] { client().CallCollectBonusLink("welcome"); };
    // Only the first of the three requests fails, so the bonus must still be there for the second.
    fault("action collect_free_bonus error 1 times");
    // A braced list is evaluated from left to right, so the three collects run in this order: the
    // fault pays 0, the retry 1,000, and the third finds the bonus used. A refusal answers too, as
    // the statuses below show.
    EXPECT_THAT((List<double>{gainOf(collect), gainOf(collect), gainOf(collect)}), ElementsAre(0, 1000, 0));
    QStringList statuses;
    for (const auto& answer : *answers)
        statuses.append(answer.param["status"].text());
    EXPECT_THAT(statuses, ElementsAre("error", "ok", "error"));
    EXPECT_FALSE(client().getBonusVO("welcome"));
    EXPECT_EQ(DeepLinkManager::Bonus_id(), "");
}

TEST_F(Replies, EachLadderBonusReplyNamesItsOwnRequest)
{
    signIn();
    // The reply holds nothing but a status, so the id in the event can come only from the request
    // that it answers.
    patchReplies("update_user_bonus", {{"status", "ok"}});
    const auto collected = heard<OnServerRankBonusCollect>();
    // Both requests are under way at once; an id kept in one shared place would be overwritten by
    // "b". The replies may arrive in either order, hence the unordered comparison.
    client().CallCollectRankBonus("a");
    client().CallCollectRankBonus("b");
    roundTrip();
    QStringList ids;
    for (const auto& event : *collected)
        ids.append(event.m_LadderBonusId);
    EXPECT_THAT(ids, testing::UnorderedElementsAre("a", "b"));
}

TEST_F(Replies, ARequestTakesAwayItsOwnSpinnerAndNoOther)
{
    signIn();
    // This spinner belongs to nobody's request and must still be there at the end of both passes.
    showSpinner();
    const auto seasons = heard<ServerUpdateSeasonInfo>();
    const std::function<void()> behindSpinner[] = {[] { client().CallCollectInfoBonus("email"); },
                                                   [] {
                                                       client().CallSaveUserPreference({{"answers", "[]"}});
                                                   },
                                                   [] { client().CallClaimInviteReward("1"); },
                                                   [] {
                                                       client().CallConfirmVIPMessage({{"action", "vip_club"}});
                                                   },
                                                   [] { client().CallCollectSecretBankItem("1"); }};
    // The second pass makes the requests fail, since a spinner left behind by an error would block
    // the screen for good.
    for (const char* backend : {"up", "script * error"}) {
        fault(backend);
        for (const auto& request : behindSpinner) {
            // Each of these five requests gets a spinner and has to take exactly one away. The
            // three sent after the loop got none, so if one of them removed a spinner the count
            // would fall below 1.
            showSpinner();
            request();
        }
        client().CallGetClubSeasonData();
        client().CallCollectMessage(1);
        client().CallGetSecretPurchase();
        roundTrip();
        EXPECT_EQ(spinners(), 1) << backend;
    }
    // One event for each pass: the season's listeners are told after a failure as well, so that
    // nobody waits for it.
    EXPECT_EQ(seasons->count(), 2);
}

TEST_F(Replies, TheClubSeasonIsRefreshedInPlaceAtMostEveryThreeMinutes)
{
    signIn();
    // Holds on to the season from before the refresh. The new end time must appear in this very
    // object, since others may hold it too.
    const auto season = client().ClubModel->ClubSeasonData;
    // The sign-in has just brought the season, so a refresh is refused until 180 seconds have gone
    // by.
    EXPECT_FALSE(client().TryUpdateSeasonInfo());
    away(180);
    patchReplies("get_club_season", {{"season_end_time", "later"}});
    EXPECT_TRUE(client().TryUpdateSeasonInfo());
    roundTrip();
    EXPECT_EQ(season->SeasonEndTime, "later");
}

TEST_F(Replies, AnOfferTimerUpdatesItsOfferAndAVideoPays)
{
    signIn();
    const auto offer = client().SuperOfferVo().front();
    // Replaces the right end with 1 and remembers it, so that the check below can pass only if the
    // reply has restored it.
    const double end = std::exchange(offer->ExpiredTime, 1);
    const auto timers = heard<SocialPOTimerUpdatedEvent>();
    client().CallGetSuperOfferPOTimer(offer->ID);
    roundTrip();
    EXPECT_EQ(offer->ExpiredTime, end);
    EXPECT_EQ(timers->front().param["id"].text(), offer->ID);

    EXPECT_EQ(gainOf([] { client().CallClaimRewardAdBonus(); }), 250);
}

TEST_F(Replies, AContactIsVerifiedAndItsBonusCollected)
{
    signIn();
    const auto outcomes = heard<SocialUserInfoUpdateEvent>();
    // Takes the event out of the list, so that each call reads the outcome of its own request. A
    // request that raised no event would leave nothing to take, so this suits only calls that
    // always answer.
    const auto outcomeOf = [&](const std::function<void()>& request) {
        request();
        roundTrip();
        return outcomes->takeAt(0).param;
    };
    EXPECT_EQ(outcomeOf([] { client().CallSubmitEmail("nonsense"); })["status"], "error");
    EXPECT_EQ(outcomeOf([] { client().CallSubmitEmail("ann@mail.example"); })["status"], "ok");
    // A wrong code gives error number 2 and leaves the address open, so the right code still works
    // on the next line.
    EXPECT_EQ(outcomeOf([] { client().CallVerifyPersonalInfo("000", "email"); })["error_code_num"], 2);
    EXPECT_EQ(outcomeOf([] { client().CallVerifyPersonalInfo("123456", "email"); })["status"], "ok");
    EXPECT_TRUE(storage().IsEmailVerified());
    EXPECT_EQ(gainOf([] { client().CallCollectInfoBonus("email"); }), storage().InfoEmailBonusCoins());
    EXPECT_EQ(gainOf([] { client().CallCollectInfoBonus("email"); }), 0);

    // The phone takes four steps in this order: number, code, consent to messages, bonus. The
    // loyalty level and the timed buff are looked at after the last of them.
    outcomeOf([] { client().CallSubmitPhone("+1 555 0100 000"); });
    outcomeOf([] { client().CallVerifyPersonalInfo("123456", "telephone"); });
    outcomeOf([] { client().CallUpdateSMSSetting(1); });
    gainOf([] { client().CallCollectInfoBonus("telephone"); });
    EXPECT_EQ(client().LoyaltyVO()->Level(), 1);
    EXPECT_GT(client().LoyaltyVO()->LoyaltyBuffEndTime(), storage().ServerTime);
    EXPECT_TRUE(client().GetUserVO()->IsAlowSendSMS());

    fault("action save_user_info error");
    // The whole event is compared as text, which fixes its keys and their order as well. The type
    // reads "phone" here, although the verifying calls say "telephone".
    EXPECT_EQ(Value(outcomeOf([] { client().CallSubmitPhone("1"); })).text(),
              R"({"type":"phone","status":"error","msg":"error_unknow"})");
    // A reply without content is told apart from an error: the status becomes "unknown", and
    // listeners still get their event.
    fault("action save_user_info empty");
    EXPECT_EQ(outcomeOf([] { client().CallVerifyPersonalInfo("1", "email"); })["status"], "unknown");
}

TEST_F(Replies, AnswersFeedbackAndAgeAreKept)
{
    // The age check is switched on before the sign-in, because the age model is read from the
    // login.
    sandbox().fixtures().patch("profile", R"({"age": {"is_check_age": true}})");
    signIn();
    const auto suggestions = heard<OnSendSuggestion>();
    // The answers travel as JSON text inside the dictionary. The options are a list here and must
    // be kept as the numbers 4 and 6.
    client().CallSaveUserPreference(
        {{"answers", R"([{"preferences_id": 2, "option_id": [4, 6], "answer_text": ""}])"}});
    client().CallSubmitSurvey(
        {{"answers", R"([{"question_id": "2", "option_id": null, "answer_text": "More hats"}])"}});
    client().CallSendSuggestion("ann@mail.example", "More hats & scarves");
    client().CallConfirmAge(17);
    // One wait serves all four requests, which don't depend on each other.
    roundTrip();

    SocialUserVO& user = *client().GetUserVO();
    EXPECT_THAT(*user.PreferenceAnswers()->front().OptionIDs, ElementsAre(4, 6));
    EXPECT_EQ(storage().UserSurvey()->count(), 1);
    EXPECT_TRUE(suggestions->front().m_IsSuccess);
    EXPECT_TRUE(user.GetUserSuggestionIsCD());
    // The age is kept as given, and the time of the next question moves into the future, so the
    // player isn't asked again at once.
    EXPECT_EQ(client().AgeModel->InputAge, 17);
    EXPECT_GT(client().AgeModel->NextConfirmTime, storage().ServerTime);
}

} // namespace
