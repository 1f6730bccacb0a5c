#include "engine/widgets/Label.h"
#include "progression/tournaments/TournamentItems.h"
#include "tests/support/Fixtures.h"

#include <QQuickItem>

namespace {

using Tournament::TournamentPlayer;
using Entry = TournamentData::Player;

/// One row of the board's ranked list, drawn as on the board, and its height on the screen against its own.
class TournamentRowTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        row = show(R"(TournamentRankRow { objectName: "row" })");
        player = Scene::require<TournamentPlayer>(row);
    }
    static Entry entry(const QString& uid, int rank, qint64 points)
    {
        return Entry(smartfox::Object{{"uid", uid}, {"rank", rank}, {"coinsEarn", points}});
    }
    double drawnHeight() const
    {
        return row->mapRectToScene(row->boundingRect()).height() /
               row->parentItem()->mapRectToScene(QRectF(0, 0, 1, row->height())).height();
    }
    QString score() const { return Scene::require<Label>(Scene::findChild(row, "score"))->text(); }

    QQuickItem* row = nullptr;
    TournamentPlayer* player = nullptr;
};

TEST_F(TournamentRowTest, ARowTurnsOverOnlyToAnEntryItDoesNotShowYet)
{
    player->FirstSetInfo(entry("r1", 4, 4000));
    EXPECT_EQ(score(), "4,000");

    // The list comes again with nothing new: the row stands still.
    player->SetInfo(entry("r1", 4, 4000));
    step(0.1);
    EXPECT_NEAR(drawnHeight(), 1, 1e-6);

    // New points: it turns, and shows them from halfway.
    player->SetInfo(entry("r1", 4, 5500));
    step(0.1);
    EXPECT_LT(drawnHeight(), 0.5);
    EXPECT_EQ(score(), "4,000");
    step(0.4);
    EXPECT_NEAR(drawnHeight(), 1, 1e-6);
    EXPECT_EQ(score(), "5,500");
}

TEST_F(TournamentRowTest, AFillAtOnceInTheMiddleOfATurnLeavesTheRowWhole)
{
    player->FirstSetInfo(entry("r1", 4, 4000));
    player->SetInfo(entry("r2", 5, 2500));
    step(0.1);
    ASSERT_LT(drawnHeight(), 0.5);

    player->FirstSetInfo(entry("r3", 3, 6000));
    EXPECT_NEAR(drawnHeight(), 1, 1e-6);
    EXPECT_EQ(score(), "6,000");
    step(0.5);
    EXPECT_NEAR(drawnHeight(), 1, 1e-6);
    EXPECT_EQ(score(), "6,000");
}

} // namespace
