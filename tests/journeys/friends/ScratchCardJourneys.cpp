/*
 * Opens scratch cards, one from a bonus link and one with an empty bonus, and checks when a card
 * can be collected, what it pays and what it closes. Rubbing is done with real pointer strokes
 * over the layer.
 */
#include "backend/contents/BonusVO.h"
#include "clubs/friends/ScratchCard.h"
#include "engine/scene/Scene.h"
#include "tests/lobby/LobbyTest.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The lobby queues each scratch card under this name.
const QString k_Card = "Bonus_receive_dialog-PopupSocialHandler";

class ScratchCardJourney : public LobbyTest {
protected:
    /// Rubs the layer from its top down to that share of its height, a stroke at a time.
    void scratch(double downTo)
    {
        QQuickItem* layer = wait(k_Card + "/scratch");
        // In scene coordinates, as press() and moveTo() need, and drawn in by 10 on each side so
        // strokes begin on the layer.
        const QRectF area = layer->mapRectToItem(Scene::root(), layer->boundingRect()).adjusted(10, 10, -10, -10);
        // Strokes lie 50 apart: on an area 400 high, 0.3 reaches down to 120 and gives three, at
        // 0, 50 and 100.
        for (double y = area.top(); y <= area.top() + area.height() * downTo; y += 50) {
            press({area.left(), y});
            for (double x = area.left(); x <= area.right(); x += 40)
                moveTo({x, y});
            release({area.right(), y});
        }
        step(0.5);
    }
};

TEST_F(ScratchCardJourney, TheBonusOfTheLinkIsCollectedOnceMostOfTheCardIsScratchedOff)
{
    // The link is a start argument, so it must be set before arrive().
    config.arguments = {"kelvora://open?bonus_id=welcome"};
    arrive();
    wait(k_Card);
    step(1);
    EXPECT_FALSE(find(k_Card + "/collect"));
    EXPECT_EQ(text("prizeCoins/prizeValue"), "1,000");

    scratch(0.3);
    EXPECT_FALSE(find(k_Card + "/collect"));
    scratch(1);
    const qint64 coins = player().coins;
    tap(k_Card + "/collect");
    wait("effect_popup_coins");
    waitGone(k_Card);
    EXPECT_EQ(player().coins, coins + 1000);
    EXPECT_EQ(posts("collect_free_bonus"), 1);

    arriveAgain();
    step(2);
    EXPECT_FALSE(find(k_Card));
    EXPECT_EQ(player().coins, coins + 1000);
}

TEST_F(ScratchCardJourney, AnEmptyBonusClosesItsOwnCardAndNoOtherPopup)
{
    arrive();
    PopupManager::GetInstance()->AddPopup("popup_social_invite");
    auto* card = PopupManager::GetInstance()->AddPopup<ScratchCard>("popup_scratch_card", false, k_Card);
    ASSERT_TRUE(card);
    card->ShowLinkBonus(std::make_shared<BonusVO>());
    step(1);
    EXPECT_TRUE(find("popup_social_invite"));
    // With the other popup closed, a card still waiting in the queue would have its turn, so its
    // absence means it is gone.
    tap("popup_social_invite/close");
    step(1);
    EXPECT_FALSE(find(k_Card));
}

} // namespace
