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
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

using Click = PopupVO::eOnClickBehaviour;

namespace {

class BannersTest : public LobbyTest {
protected:
    static LobbyPromotionViewPresentor& strip()
    {
        return *Ref(Scene::findInChildren<LobbyPromotionViewPresentor>(Scene::root()));
    }
    static int page() { return Scene::findInChildren<ScrollSnapWithAutoLoop>(strip().item())->CurrentPage(); }
    static List<QString> shown()
    {
        List<QString> names;
        for (const Ref<QQuickItem>& banner : strip().CurrentItems())
            names.push_back(Scene::require<LobbyDynamicImagePopup>(banner)->content()->Name);
        return names;
    }
    void setBanners(const char* list) { sandbox().fixtures().patch("banners", QString(R"({"list": %1})").arg(list)); }

    /// A content of the login reply, for the table of what taps open.
    static std::shared_ptr<PopupVO> content(Click click, const QString& triggers)
    {
        auto popup = std::make_shared<PopupVO>();
        popup->Name = "tapped";
        popup->ClickBehaviour = click;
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
    waitUntil(
        "the second banner", [] { return page() == 1; }, 9);
    step(0.5);
    tap("lobby_banner#1");
    wait("popup_dynamic_image");
    EXPECT_FALSE(find("popup_bank"));
    tap("popup_dynamic_image/picture");
    wait("popup_bank");
    EXPECT_FALSE(PopupManager::GetInstance()->HasPopup("popup_dynamic_image"));
}

TEST_F(BannersTest, ABannerWhoseWindowEndsGoesASecondLaterAndTheStripPagesPastIt)
{
    setBanners(R"([
        {"id": "a", "name": "short", "art": "coin_sale", "shown_seconds": 10, "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
        {"id": "b", "name": "long", "art": "lucky_week", "triggers": {"featured": 2, "click_behaviour": "open_bank"}}])");
    arrive();
    EXPECT_THAT(shown(), testing::ElementsAre("short", "long"));
    step(10 - 1.2 + 0.5);
    EXPECT_EQ(shown().count(), 2);
    step(1);
    EXPECT_THAT(shown(), testing::ElementsAre("long"));
    frames(2);
    EXPECT_EQ(Scene::children(find("banner_row")).count(), 1);
    // The one left is tapped where the strip shows it.
    tap("lobby_banner");
    wait("popup_bank");
}

TEST_F(BannersTest, ANewPlayerSeesTheirPanelAndNoBanner)
{
    Json tutorial = sandbox().fixtures().get("tutorial");
    for (Json& step : tutorial.at("steps"))
        if (step.at("step_desc") == "po_enter_lobby")
            step["trigger_level"] = 2;
    sandbox().fixtures().edit("tutorial") = tutorial;
    arrive();
    EXPECT_TRUE(find("new_player_panel"));
    EXPECT_FALSE(find("logo"));
    EXPECT_FALSE(find("lobby_banner"));
    EXPECT_TRUE(strip().CurrentItems().empty());
}

TEST_F(BannersTest, BrokenContentsMakeNoBanner)
{
    expectProblem("have not featured trigger or game_id");
    expectProblem("donwnlaod file: nowhere.png");
    setBanners(R"([
        {"id": "a", "name": "thin", "art": "thin", "triggers": {"featured": 1, "click_behaviour": "open_bank"}},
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
    EXPECT_TRUE(find("logo"));
}

TEST_F(BannersTest, AnEndedCountdownLeavesTheListButNotTheStrip)
{
    setBanners(R"([{"id": "a", "name": "ending", "art": "coin_sale", "ends_in_hours": 2,
                    "triggers": {"featured": 1, "click_behaviour": "open_bank"}}])");
    arrive();
    EXPECT_EQ(text("banner_ends"), "Ends in  1 h");
    step(7200);
    EXPECT_FALSE(find("banner_ends"));
    EXPECT_TRUE(strip().CurrentItems().empty());
    tap("lobby_banner");
    wait("popup_bank");
}

TEST_F(BannersTest, ATapOpensThePopupThatTheBehaviourNamesOrNothing)
{
    arrive();
    const auto arena = heard<UILoadTournamentArena>();
    const auto games = heard<UILobbyButtonClicked>();

    // Each opens its popup by name where the app has it; the popups of features yet to come open nothing.
    const std::pair<Click, const char*> named[] = {{Click::open_loyalty, "popup_loyalty_main"},
                                                   {Click::open_questionnaire, "popup_questionnaire"},
                                                   {Click::open_gift, "popup_friend_gift"},
                                                   {Click::open_collection, "popup_puzzle"}};
    for (const auto& [click, name] : named) {
        LobbyDynamicImagePopup::SetPopupClickBehaviour(content(click, R"({"featured": 3})"));
        frames(2);
        EXPECT_EQ(PopupManager::GetInstance()->HasPopup(name), PopupManager::GetInstance()->HasTemplate(name)) << name;
        PopupManager::GetInstance()->CloseAll();
        frames(2);
    }
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_tournament, "{}"));
    EXPECT_EQ(arena->count(), 1);

    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_machine, R"({"featured": 50})"));
    ASSERT_EQ(games->count(), 1);
    EXPECT_EQ(games->at(0).param["name"].text(), "Blackout50");
    EXPECT_EQ(games->at(0).param["type"].toInt(), 2);
    EXPECT_EQ(SocialEngine::instance->getCurrentViewName(), "Lobby");

    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_bank, "{}"));
    wait("popup_bank");
}

TEST_F(BannersTest, AnOfferLinkWithoutAFeaturedValueOpensNothingAndSaysSo)
{
    arrive();
    expectProblem("have not featured trigger or game_id");
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_po, R"({"featured": 13})"));
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_po, "{}"));
    LobbyDynamicImagePopup::SetPopupClickBehaviour(content(Click::open_rolling_po, R"({"featured": 0})"));
    EXPECT_EQ(logged("popupvo: tapped, have not featured trigger or game_id"), 2);
}

} // namespace
