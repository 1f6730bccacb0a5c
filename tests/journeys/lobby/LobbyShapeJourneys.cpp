#include "engine/widgets/Controls.h"
#include "sandbox/progression/Levels.h"
#include "tests/lobby/LobbyTest.h"
#include "tools/harness/ItemQuery.h"
#include "ui/popups/PopupManager.h"

#include <QtMath>

namespace {

struct Shape {
    QSize window;
    int level;
};

/// The lobby of a new player and of one who has every feature, at 9:16, 9:18 and 9:20.
class LobbyShape : public LobbyTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        windowSize = GetParam().window;
        const int level = GetParam().level;
        const qint64 experience = sandbox::experienceOfLevel(sandbox(), level);
        arriveAs([&](sandbox::Player& player) {
            player.level = level;
            player.xp = std::max(player.xp, experience);
        });
        PopupManager::GetInstance()->CloseAll();
        step(2);
    }

    static QRectF placeOf(const QQuickItem* item) { return item->mapRectToItem(Scene::root(), item->boundingRect()); }
    /// Every button that a finger could find on the screen, and that is not the screen itself. The tournament board
    /// slides in over the lobby, as a popup would: what lies under it is hidden, not in the way.
    static List<QQuickItem*> controls()
    {
        List<QQuickItem*> found;
        const QRectF screen = placeOf(Scene::root());
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0 ||
                item->objectName() == "tournament_board")
                return;
            const QRectF place = placeOf(item);
            if (qobject_cast<Button*>(item) && place.width() * place.height() < screen.width() * screen.height() / 4)
                found.push_back(item);
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(Scene::root());
        return found;
    }
};

/// A ball or a coin is round: it stays clear of a control when no point of its disc lies inside.
bool overlaps(const QQuickItem* round, const QRectF& control)
{
    const QPointF centre = round->mapToItem(Scene::root(), round->boundingRect().center());
    const QPointF edge = round->mapToItem(Scene::root(), QPointF(round->width(), round->height() / 2));
    const QPointF side = round->mapToItem(Scene::root(), QPointF(0, round->height() / 2));
    const double radius = 0.45 * QLineF(side, edge).length();
    const QPointF nearest(std::clamp(centre.x(), control.left(), control.right()),
                          std::clamp(centre.y(), control.top(), control.bottom()));
    return QLineF(centre, nearest).length() < radius;
}

} // namespace

TEST_P(LobbyShape, TheBallsAndCoinsLieClearOfEveryControl)
{
    const List<QQuickItem*> decorations = Scene::findAllByTag("Decoration");
    ASSERT_GT(decorations.count(), 10);
    const List<QQuickItem*> buttons = controls();
    ASSERT_GT(buttons.count(), 10);
    for (const QQuickItem* decoration : decorations) {
        if (!decoration->isVisible())
            continue;
        for (const QQuickItem* button : buttons) {
            EXPECT_FALSE(overlaps(decoration, placeOf(button)))
                << ItemQuery::pathOf(decoration).toStdString() << " lies under "
                << ItemQuery::pathOf(button).toStdString();
        }
    }
}

TEST_P(LobbyShape, TheClubsLevelCoinLeavesTheSeasonsCountdownInSight)
{
    const QQuickItem* countdown = find("clubButton/clubSeason");
    ASSERT_TRUE(countdown);
    if (const QQuickItem* coin = find("clubButton/clubLevel"))
        EXPECT_FALSE(placeOf(coin).intersects(placeOf(countdown)));
    else
        EXPECT_GE(GetParam().level, 10);
}

INSTANTIATE_TEST_SUITE_P(LobbyJourney, LobbyShape,
                         testing::Values(Shape{{540, 960}, 1}, Shape{{540, 1080}, 1}, Shape{{540, 1200}, 1},
                                         Shape{{540, 960}, 20}, Shape{{540, 1080}, 20}, Shape{{540, 1200}, 20}),
                         [](const auto& info) {
                             return "tall" + std::to_string(info.param.window.height()) + "level" +
                                    std::to_string(info.param.level);
                         });
