/*
 * Drives the popup queue: popups are added by name, taps and the back key act on what is in front,
 * and the open and close events are written to heard along with the popup's name. The order of
 * those words shows which popup was affected and when. Dialogs with buttons, background loading
 * and closing everything are tried on the same queue. The tests of picture popups add stored
 * session data, a time zone and a record whose picture is written straight to the download path.
 */
#include "backend/contents/PopupVO.h"
#include "core/assets/DownloadManager.h"
#include "core/events/CoreEvents.h"
#include "core/storage/Storage.h"
#include "engine/widgets/Controls.h"
#include "platform/desktop/DesktopUrlOpener.h"
#include "tests/ui/LayersTest.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/generic/DynamicImagePopup.h"

using ComPopupUtils::AddTextDialoguePopup;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct PopupsTest : LayersTest {
    void SetUp() override
    {
        // The layers come first, since the popup manager used below is there only once they have
        // been shown.
        LayersTest::SetUp();
        record<UIPopupOpenEvent>("open ");
        record<UIPopupCloseEvent>("close ");
    }

    template <class Event> void record(const QString& verb)
    {
        Events::instance().AddListener<Event>(
            &popups(), [this, verb](const Event& event) { heard.append(verb + event.param["name"].text()); });
    }

    static BasicPopup* add(const QString& id, bool allowClose = true, bool force = false)
    {
        // The popups made here share one template, so the id is what tells them apart in find()
        // and in the events.
        return popups().AddPopup("popup_info", allowClose, id, force);
    }
    void tapBeside() { tapAt({20, 20}); }
    void pressBack(UIClickBackButtonEvent::BackAction action = UIClickBackButtonEvent::BackAction::ClosePopup)
    {
        Events::instance().Raise(UIClickBackButtonEvent(action));
        frames();
    }
};

struct ImagePopupTest : PopupsTest {
    void SetUp() override
    {
        PopupsTest::SetUp();
        Storage::GetInstance().Init({{"time", clock.utcMs() / 1000},
                                     {"chipsLevelMultiplier", 1},
                                     {"levelMultiplier", 1},
                                     {"mobile_data", Dict()}});
        // A zone away from UTC, so that reading a record's times as local ones would put the
        // countdowns off by hours.
        clock.setZone(QTimeZone("America/Sao_Paulo"));
        poster->Arts.push_back({"all", "https://content.test/poster.png"});
    }

    QString path() const { return DownloadManager::GetDownloadPath("poster.png"); }
    // Writes the picture to where a finished download would lie, so no request is needed. The
    // height decides whether the popup accepts it.
    void download(int height) const
    {
        QImage picture(600, height, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        ASSERT_TRUE(picture.save(path(), "PNG"));
    }

    std::shared_ptr<PopupVO> poster = std::make_shared<PopupVO>();
};

} // namespace

TEST_F(PopupsTest, ShowsOneAtATimeInOrder)
{
    add("first");
    add("second");
    // An unknown template gives null and takes no place in the queue, so second still follows
    // first.
    EXPECT_EQ(popups().AddPopup("popup_that_nobody_made"), nullptr);
    step(1);
    EXPECT_TRUE(find("first"));
    EXPECT_FALSE(find("second"));
    // It waits in the queue without being shown yet.
    EXPECT_TRUE(popups().HasPopup("second"));

    tap("first/close");
    step(1);
    tap("second/close");
    EXPECT_THAT(heard, ElementsAre("open first", "close first", "open second", "close second"));
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PopupsTest, AForcedPopupCoversTheHeadWhichComesBackWithoutOpeningAgain)
{
    add("covered");
    add("waiting");
    step(1);
    add("forced", true, true);
    step(1);
    ASSERT_TRUE(find("covered"));
    // The covered popup stays in the scene, but the forced one in front keeps touches from it.
    EXPECT_FALSE(isReachable(find("covered/next")));

    tapBeside();
    step(1);
    EXPECT_TRUE(isReachable(find("covered/next")));
    // There is no second "open covered", and the popup that was waiting has not moved up past it.
    EXPECT_THAT(heard, ElementsAre("open covered", "open forced", "close forced"));
}

TEST_F(PopupsTest, TheBlockerTakesEveryTouchAndClosesOnlyWhatAllowsIt)
{
    auto* behind = qobject_cast<Button*>(show("Button { anchors.fill: parent; z: -1 }"));
    behind->onClick.add(behind, note("behind"));
    add("stubborn", false);
    add("closable");
    step(1);
    // The touch must neither close this popup nor go through to the button behind.
    tapBeside();
    EXPECT_TRUE(find("stubborn"));

    // Refusing to close on a touch outside does not bar the back key, which closes this popup.
    pressBack();
    step(1);
    tapAt(middleOf(find("closable")));
    EXPECT_TRUE(find("closable"));
    tapBeside();
    // The first touch closes the last popup, and with nothing left to block it the second reaches
    // the button behind.
    tapBeside();
    EXPECT_THAT(heard, ElementsAre("open stubborn", "close stubborn", "open closable", "close closable", "behind"));
}

TEST_F(PopupsTest, TheBackKeyLeavesAloneWhatRefusesIt)
{
    add("info");
    // Only the ClosePopup action closes a popup, so this one must be ignored.
    pressBack(UIClickBackButtonEvent::BackAction::BackToLobby);
    // It refuses the back key itself and, being forced to the front, also shields info from it.
    popups().AddPopup("popup_duplicate", false, {}, true);
    pressBack();
    EXPECT_TRUE(find("info"));
    EXPECT_TRUE(find("popup_duplicate"));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PopupsTest, ACloseRemovesThePopupThatClosedAndOnlyOnce)
{
    // All four share a name, so removal must go by the object. The references turn null when their
    // popup is destroyed, which shows exactly which ones went.
    const Ref<BasicPopup> shown = add("same");
    const Ref<BasicPopup> closing = add("same");
    const Ref<BasicPopup> dropped = add("same");
    const Ref<BasicPopup> last = add("same");
    closing->ClosePopup();
    // A second close in the same frame must neither raise another event nor take another popup of
    // that name.
    closing->ClosePopup();
    popups().RemovePopup(dropped);
    // It was taken out of the queue without a close event, and closing it afterwards must stay
    // silent too.
    dropped->ClosePopup();
    frames();
    EXPECT_FALSE(closing || dropped);
    ASSERT_TRUE(shown && last);
    EXPECT_FALSE(last->isActive());
    EXPECT_THAT(heard, ElementsAre("close same"));

    // An event that carries only the name takes the popup in front, and the next in line becomes
    // active.
    Events::instance().Raise(UIPopupCloseEvent{{"name", "same"}});
    frames();
    EXPECT_FALSE(shown);
    EXPECT_TRUE(last->isActive());
}

TEST_F(PopupsTest, CloseAllEmptiesTheQueueButSparesWhatACloseActionOpens)
{
    add("first");
    AddTextDialoguePopup("Title", true, false)->OnClose([] { add("late"); });
    add("third");
    // Popups that were never shown are closed as well, in the order of the queue. The one that the
    // dialog's close action adds meanwhile is not part of this round and opens afterwards.
    popups().CloseAll();
    step(1);
    EXPECT_THAT(heard, ElementsAre("close first", "close popup_text_dialogue", "close third", "open late"));
    EXPECT_TRUE(popups().HasPopup());

    popups().CloseAll();
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PopupsTest, ABackgroundLoadShowsTheSpinnerUntilThePopupIsQueued)
{
    popups().startTask(popups().AsyncAddPopup("popup_info", true, [this](BasicPopup* made) { heard << made->name(); }));
    // The spinner is there before a single frame has run, because the task starts at once.
    EXPECT_TRUE(find("effect_wait"));
    frames(2);
    EXPECT_FALSE(find("effect_wait"));
    EXPECT_THAT(heard, ElementsAre("popup_info"));
}

TEST_F(PopupsTest, ADialogRunsItsButtonsActionThenItsCloseActionThenCloses)
{
    // One dialog for each way of answering: yes, no and the back key.
    for (int i = 0; i < 3; ++i) {
        AddTextDialoguePopup("exit_game_title", "Not a key", "yes", note("yes"), "no", note("no"), true, false)
            ->OnClose(note("onClose"));
    }
    // A text that is no key is shown as it stands, while the key yes turns into "Yes".
    EXPECT_EQ(text("message"), "Not a key");
    EXPECT_EQ(text("yes"), "Yes");
    for (const char* answer : {"yes", "no"}) {
        step(1);
        // Drops the word of this dialog's opening, so that only the answer's effects are compared.
        heard.clear();
        tap(answer);
        EXPECT_THAT(heard, ElementsAre(answer, "onClose", "close popup_text_dialogue"));
    }
    heard.clear();
    pressBack();
    EXPECT_THAT(heard, ElementsAre("onClose", "close popup_text_dialogue"));
}

TEST_F(PopupsTest, ADialogThatAButtonForcesInFrontSurvivesTheFirstOnesClose)
{
    // This runs as the first dialog's button action, before that dialog closes. The close that
    // follows must take the first dialog, although the new one is then in front.
    const auto followUp = [] { AddTextDialoguePopup("Title", "second", "OK", true, true); };
    AddTextDialoguePopup("Title", "first", "OK", followUp, false, false);
    EXPECT_FALSE(find("no"));
    tap("yes");
    EXPECT_EQ(text("message"), "second");
    tap("yes");
    EXPECT_FALSE(popups().HasPopup());
}

TEST_F(PopupsTest, InfoPagesTurnBothWays)
{
    add("info");
    // Two steps lead from the first page to the last, where next is switched off. Two steps back
    // do the same to previous.
    tap("next");
    tap("next");
    EXPECT_FALSE(qobject_cast<Button*>(find("next"))->isInteractable());
    tap("previous");
    tap("previous");
    EXPECT_TRUE(qobject_cast<Button*>(find("next"))->isInteractable());
    EXPECT_FALSE(qobject_cast<Button*>(find("previous"))->isInteractable());
}

TEST_F(PopupsTest, RatingOpensTheStoreAndIsRemembered)
{
    popups().AddPopup("popup_rate_up");
    tap("rate");
    EXPECT_THAT(DesktopUrlOpener::instance().opened(), ElementsAre(config.value("storeUrl").text()));
    // The fallback is false, so only a stored value can make this pass.
    EXPECT_TRUE(Storage::GetVar("rated", false));
    waitGone("popup_rate_up", 0.6);
}

TEST_F(ImagePopupTest, AMissingOrBrokenPictureShowsNothing)
{
    EXPECT_FALSE(DynamicImagePopup::Open(poster));
    download(8);
    // Open returns true because the file is there, yet its 8 rows are too few to be shown: nothing
    // is queued and the file is deleted.
    EXPECT_TRUE(DynamicImagePopup::Open(poster));
    EXPECT_FALSE(popups().HasPopup());
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ImagePopupTest, AnExpiredRecordLeavesTheVisiblePopupAlone)
{
    download(8);
    poster->DisplayEndTime = "2026-06-17 11:59:59";
    add("visible");
    DynamicImagePopup::Open(poster);
    frames();
    EXPECT_TRUE(find("visible"));
    EXPECT_FALSE(popups().HasPopup("popup_dynamic_image"));
    // The same low picture is deleted in the test above. That it survives here shows that the
    // expiry is judged before the picture is looked at.
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_F(ImagePopupTest, CountsDownInUtcAndGoesWhenItExpires)
{
    download(400);
    poster->StartInTime = "2026-06-17 12:45:30";
    poster->EndInTime = "2026-06-19 17:30:00";
    poster->DisplayEndTime = "2026-06-17 12:00:03";
    ASSERT_TRUE(DynamicImagePopup::Open(poster));
    // From about noon UTC to 12:45:30 is 45 min and a half, of which the half is dropped.
    EXPECT_EQ(text("start"), "Starts in  45 min");
    // From noon on the 17th to 17:30 on the 19th is 2 days 5 h 30 min, shown without the minutes.
    EXPECT_EQ(text("end"), "Ends in 2 days  5 h");

    // An hour on, the start has passed, so its line goes, and the end is one hour nearer.
    Storage::GetInstance().ServerTime += 3600;
    step(1.1);
    EXPECT_FALSE(find("start"));
    EXPECT_EQ(text("end"), "Ends in 2 days  4 h");
    // The jump went past DisplayEndTime, yet the popup was still up just now. Its removal does not
    // follow that change of ServerTime but comes about 3 s after opening.
    waitGone("popup_dynamic_image", 3);
}
