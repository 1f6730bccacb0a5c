/*
 * Follows lobby banners from the login reply to what a tap on them does. The banner list is put
 * into the fixtures before arriving; the presentor then builds one item per usable content, the
 * scroll widget turns the pages, and a tap leads to SetPopupClickBehaviour, which opens a popup or
 * raises an event. Some tests tap the strip itself, others call that function with a content made
 * by hand. The presentor's list of current items and the items standing in the banner row are
 * checked separately, because they can differ.
 */
#include "backend/SocialImpl.h"
#include "backend/contents/PopupVO.h"
#include "core/assets/DownloadManager.h"
#include "core/events/LobbyEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/root/SocialEngine.h"
#include "economy/offers/PromotionVO.h"
#include "economy/shop/PromotionManager.h"
#include "economy/shop/Shop.h"
#include "lobby/banners/LobbyDynamicImagePopup.h"
#include "lobby/banners/LobbyPromotionViewPresentor.h"
#include "progression/missions/MissionPopup.h"
#include "progression/puzzles/PuzzlePopup.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

using Click = PopupVO::eOnClickBehaviour;

namespace {

class BannersTest : public LobbyTest {
protected:
    // Looks the presentor up in the scene at each call, so it needs a lobby on screen.
    static LobbyPromotionViewPresentor& strip()
    {
        return *Ref(Scene::findInChildren<LobbyPromotionViewPresentor>(Scene::root()));
    }
    static int page() { return Scene::findInChildren<ScrollSnapWithAutoLoop>(strip().item())->CurrentPage(); }
    // Names come from the presentor's current items, in strip order. A still picture, or a banner
    // whose countdown has ended, stands in the row without being listed here.
    static List<QString> shown()
    {
        List<QString> names;
        for (const Ref<QQuickItem>& banner : strip().CurrentItems())
            names.push_back(Scene::require<LobbyDynamicImagePopup>(banner)->content()->Name);
        return names;
    }
    // Takes a JSON array as text. The banners arrive with the login, so this has to come before
    // arrive().
    void setBanners(const char* list) { sandbox().fixtures().patch("banners", QString(R"({"list": %1})").arg(list)); }

    /// A content of the login reply, for the table of what taps open.
    static std::shared_ptr<PopupVO> content(Click click, const QString& triggers)
    {
        auto popup = std::make_shared<PopupVO>();
        popup->Name = "tapped";
        popup->ClickBehaviour = click;
        // Triggers are read from a whole content, so the given object is wrapped under its key
        // first. Passing "{}" makes a content with no triggers at all.
        popup->Triggers =
            PopupVO::Trigger::allOf(Value::fromJson(QString(R"({"triggers": %1})").arg(triggers).toUtf8())->asDict());
        return popup;
    }
};

TEST_F(BannersTest, TwoBannersTurnEveryEightSecondsAndOpenWhatTheyAnnounce)
{
    arrive();
    EXPECT_THAT(shown(), testing::ElementsAre("coin_sale", "lucky_week"));
    EXPECT_FALSE(find("logo"));
    EXPECT_EQ(text("banner_ends"), "Ends in 2 days  1 h");
    waitUntil(
        "the second banner", [] { return page() == 1; }, 9);
    // Counted from the turn just seen, 7.5 seconds is short of the eight and the page stays. One
    // more second passes it, and the strip goes from the last page back to the first.
    step(7.5);
    EXPECT_EQ(page(), 1);
    step(1);
    EXPECT_EQ(page(), 0);

    tap("lobby_banner");
    wait("popup_bank");
    back();
    waitGone("popup_bank");

    // The second banner opens the image popup of its feature, whose own tap opens the shop.
    waitUntil(
        "the first banner", [] { return page() == 0; }, 9);
    // Waiting for page 0 and then page 1 catches a fresh turn, which leaves nearly eight seconds
    // to tap the second banner before it moves on.
    waitUntil(
        "the second banner", [] { return page() == 1; }, 9);
    step(0.5);
    tap("lobby_banner#1");
    wait("popup_dynamic_image");
    // The shop must not open yet: this banner shows its picture first, and the tap on that picture
    // leads on.
    EXPECT_FALSE(find("popup_bank"));
    tap("popup_dynamic_image/picture");
    wait("popup_bank");
    // Opening the shop has to take the image popup off the manager's list, or it would come back
    // when the shop closes.
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_dynamic_image"));
}

TEST_F(BannersTest, ABannerWhoseWindowEndsGoesASecondLaterAndTheStripPagesPastIt)
{
    setBanners(R"([
        {"id": "a", "name": "short", "art": "coin_sale", "shown_seconds": 10, "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
        {"id": "b", "name": "long", "art": "lucky_week", "triggers": {"featured": 2, "click_behaviour": "open_bank"}}])");
    arrive();
    EXPECT_THAT(shown(), testing::ElementsAre("short", "long"));
    // This steps 9.3 seconds, after which both banners are still listed. The next second removes
    // the short one, whose window was ten seconds long.
    step(10 - 1.2 + 0.5);
    EXPECT_EQ(shown().count(), 2);
    step(1);
    EXPECT_THAT(shown(), testing::ElementsAre("long"));
    // The item may leave the scene a little after it leaves the list, so two frames pass before
    // the row is counted.
    frames(2);
    EXPECT_EQ(Scene::children(find("banner_row")).count(), 1);
    // The one left is tapped where the strip shows it.
    tap("lobby_banner");
    wait("popup_bank");
}

TEST_F(BannersTest, ANewPlayerSeesTheirPanelAndNoBanner)
{
    // The fixture is fetched, changed and then written back whole, because the step to change has
    // to be found by its description inside a list.
    Json tutorial = sandbox().fixtures().get("tutorial");
    for (Json& step : tutorial.at("steps"))
        if (step.at("step_desc") == "po_enter_lobby")
            step["trigger_level"] = 2;
    sandbox().fixtures().edit("tutorial") = tutorial;
    arrive();
    EXPECT_TRUE(find("new_player_panel"));
    // An empty strip otherwise falls back to the logo; for a new player the panel stands in its
    // place.
    EXPECT_FALSE(find("logo"));
    EXPECT_FALSE(find("lobby_banner"));
    EXPECT_TRUE(strip().CurrentItems().empty());
}

TEST_F(BannersTest, BrokenContentsMakeNoBanner)
{
    // Expected problems are named before arriving, since building the strip is what reports them.
    // The texts must match the log letter by letter, odd spelling included.
    expectProblem("have not featured trigger or game_id");
    expectProblem("donwnlaod file: nowhere.png");
    fault("script banners/lucky_gift.png malformed");
    // Each content fails in its own way: a picture with broken data, a picture that does not
    // exist, times that are not times, and a machine banner whose featured value of 0 names no
    // game.
    setBanners(R"([
        {"id": "a", "name": "garbled", "art": "lucky_gift", "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
        {"id": "b", "name": "missing", "art": "nowhere", "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
        {"id": "c", "name": "odd_times", "art": "coin_sale", "end_in": "soon", "start_in": "later",
         "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
        {"id": "d", "name": "still", "art": "lucky_week", "click_show_game_id": 1,
         "triggers": {"featured": 0, "click_behaviour": "open_machine"}}])");
    arrive();
    // A content whose times cannot be read is left out of the player's data, and so of the strip.
    EXPECT_TRUE(shown().empty());
    // The machine banner without its game stays as a still picture.
    EXPECT_EQ(Scene::children(find("banner_row")).count(), 1);
    // The logo depends on the list of current items being empty, so it shows even though a still
    // picture remains in the row.
    EXPECT_TRUE(find("logo"));
}

TEST_F(BannersTest, APictureOnlyAFewPixelsHighIsShownAsItIs)
{
    setBanners(
        R"([{"id": "a", "name": "thin", "art": "thin", "triggers": {"featured": 1, "click_behaviour": "open_bank"}}])");
    arrive();
    EXPECT_THAT(shown(), testing::ElementsAre("thin"));
    // A tap that lands shows that even so low a picture gives the banner an area to hit.
    tap("lobby_banner");
    wait("popup_bank");
}

TEST_F(BannersTest, AnEndedCountdownLeavesTheListButNotTheStrip)
{
    setBanners(R"([{"id": "a", "name": "ending", "art": "coin_sale", "ends_in_hours": 2,
                    "triggers": {"featured": 1, "click_behaviour": "open_bank"}}])");
    arrive();
    // Part of the two hours has gone by on arrival and the label counts whole hours down, so it
    // reads 1 h. The day part is left out at zero, while the two spaces before the hour stay.
    EXPECT_EQ(text("banner_ends"), "Ends in  1 h");
    // Two full hours, which is certain to pass the end whatever time arriving took.
    step(7200);
    EXPECT_FALSE(find("banner_ends"));
    EXPECT_TRUE(strip().CurrentItems().empty());
    tap("lobby_banner");
    wait("popup_bank");
}

TEST_F(BannersTest, EachBannerOpensItsPopupFilledAndInFront)
{
    // Offers answer the featured values of their banners.
    Json offers = sandbox().fixtures().get("offers");
    for (Json& offer : offers.at("list")) {
        // Ties three offers to the featured values used in the table below. The offer's id also
        // ends the popup's name: "weekend" is given 21 and opens
        // popup_dynamic_mx_promotionweekend.
        const std::map<std::string, const char*> features{{"weekend", "21"}, {"treasure", "22"}, {"triple", "23"}};
        if (const auto found = features.find(offer.value("id", std::string())); found != features.end())
            offer["feature_id"] = found->second;
    }
    sandbox().fixtures().edit("offers") = offers;

    struct Row {
        const char* click;
        int featured;
        QString field;
        /// "*" for any text, empty for a field that shows no text.
        QString shows;
    };
    // The click text serves as id, name and behaviour of its banner, and a row's index is its page
    // in the strip, so the order here is the order of paging. The open_popup row with 7 relies on
    // the extra content added after the loop.
    const Row rows[] = {
        {"open_piggy", 1, "popup_pig_bank/buy", "$4.99"},
        {"open_loyalty", 1, "popup_loyalty_main/level_name", "PUPIL"},
        {"open_questionnaire", 1, "popup_questionnaire/survey_question#0/question", "*"},
        {"open_popup", 7, "popup_dynamic_image/picture", ""},
        {"open_gift", 1, "popup_friend_gift", ""},
        {"open_po", 21, "popup_dynamic_mx_promotionweekend/buy", "$4.99"},
        {"open_wheel", 1, "popup_prize_paid_wheel/paid_wheel_buy", "$1.99"},
        {"open_mission", 1, "popup_mission_bingo/missionTimer", "*"},
        {"open_mission_bingo", 1, "popup_mission_bingo/missionTimer", "*"},
        {"open_mission_slot", 1, "popup_mission_slot/missionTimer", "*"},
        {"open_collection", 2, "popup_puzzle/album2/album_cover", ""},
        {"open_bank", 1, "popup_bank/price", "*"},
        {"open_rolling_po", 22, "popup_super_offertreasure/step#0/buy", "Free"},
        {"open_three_po", 23, "popup_three_promotiontriple/choice#0/buy", "For $0.99"},
    };
    QStringList banners;
    for (const Row& row : rows) {
        // A single arg call fills every %1, here the id, the name and the behaviour; the second
        // call puts the featured number in %2.
        banners.append(QString(R"({"id": "%1", "name": "%1", "art": "coin_sale",
                                   "triggers": {"featured": %2, "click_behaviour": "%1"}})")
                           .arg(row.click)
                           .arg(row.featured));
    }
    // Carries feature_id 7, which the open_popup row looks for. It has no featured trigger, so it
    // gets no banner, and the count of shown banners still equals the number of rows.
    banners.append(R"({"id": "lucky", "name": "lucky_gift", "art": "lucky_gift", "feature_id": "7",
                       "triggers": {"click_behaviour": "open_bank"}})");
    setBanners(qPrintable("[" + banners.join(",") + "]"));
    arriveAs([](sandbox::Player& player) { player.level = 20; });
    // Whatever opened on arrival would cover the strip and take the taps meant for the banners.
    PopupManager::GetInstance()->CloseAll();
    step(1);
    ASSERT_EQ(shown().count(), int(std::size(rows)));

    auto* paging = Scene::findInChildren<ScrollSnapWithAutoLoop>(strip().item());
    for (int index = 0; index < int(std::size(rows)); ++index) {
        const Row& row = rows[index];
        SCOPED_TRACE(row.click);
        // Paging by hand avoids eight seconds of waiting per banner. The second that follows lets
        // the slide end before the tap.
        paging->ChangePage(index);
        step(1);
        tap(strip().CurrentItems()[index].get());
        if (row.shows.isEmpty())
            wait(row.field);
        else if (row.shows == "*")
            waitUntil(row.field + " filled", [&] { return find(row.field) && !text(row.field).isEmpty(); });
        else
            waitForText(row.field, row.shows);
        // Each row must start with nothing open. open_mission and open_mission_bingo wait for the
        // same field, so a popup left standing would let the second pass without opening anything.
        PopupManager::GetInstance()->CloseAll();
        step(1);
    }
}

TEST_F(BannersTest, TheOpenedPopupKnowsItsKindAndAlbumAndComesBeforeWhatShows)
{
    arriveAs([](sandbox::Player& player) { player.level = 20; });
    PopupManager::GetInstance()->CloseAll();
    step(1);

    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_mission_slot, "{}"));
    wait("popup_mission_slot/missionTimer");
    // The same popup class serves different kinds of mission, so finding it is not enough: the
    // kind must have been set by whoever opened it.
    EXPECT_EQ(Ref(Scene::findInChildren<MissionPopup>(Scene::root()))->eMissionType, EMissionType::SlotGame);
    PopupManager::GetInstance()->CloseAll();
    step(1);

    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_collection, R"({"featured": 2})"));
    wait("popup_puzzle");
    // The featured value of the content becomes the album to open, here 2.
    EXPECT_EQ(Ref(Scene::findInChildren<PuzzlePopup>(Scene::root()))->m_InitAlbumID, 2);
    PopupManager::GetInstance()->CloseAll();
    step(1);

    // Over the coin shop, the loyalty popup opens at once, filled and within reach, and the shop stays behind it.
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_bank, "{}"));
    wait("popup_bank");
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_loyalty, "{}"));
    waitForText("popup_loyalty_main/level_name", "PUPIL");
    // A tutorial lies over the loyalty popup the first time, and has to be skipped before the
    // close button can be reached.
    tap("tutorial_skip");
    tap("popup_loyalty_main/close");
    waitGone("popup_loyalty_main");
    EXPECT_TRUE(find("popup_bank"));
}

TEST_F(BannersTest, TheOtherBehavioursRaiseTheirEventsAndOpenNoRoom)
{
    arrive();
    // Listening has to start before the behaviours run, because events raised earlier would not be
    // counted.
    const auto arena = heard<UILoadTournamentArena>();
    const auto games = heard<UILobbyButtonClicked>();
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_tournament, "{}"));
    EXPECT_EQ(arena->count(), 1);

    // For a machine the featured value is the game's id, so 50 gives the button event for
    // Blackout50.
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_machine, R"({"featured": 50})"));
    ASSERT_EQ(games->count(), 1);
    EXPECT_EQ(games->at(0).param["name"].text(), "Blackout50");
    EXPECT_EQ(games->at(0).param["type"].toInt(), 2);
    // The click event alone changes no view; the player is still in the lobby afterwards.
    EXPECT_EQ(SocialEngine::instance->getCurrentViewName(), "Lobby");
}

TEST_F(BannersTest, AnOfferLinkWithoutAFeaturedValueOpensNothingAndSaysSo)
{
    arrive();
    expectProblem("have not featured trigger or game_id");
    // A featured value of 13 is present but leads to no offer, and it is passed over without the
    // message. The next two, one with no trigger and one with 0, both count as missing, hence
    // exactly two log lines.
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_po, R"({"featured": 13})"));
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_po, "{}"));
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_rolling_po, R"({"featured": 0})"));
    EXPECT_EQ(logged("popupvo: tapped, have not featured trigger or game_id"), 2);
}

} // namespace
