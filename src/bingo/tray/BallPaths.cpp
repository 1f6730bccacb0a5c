/*
 * Hands out one flight per GetPath call and then chooses the path for the next ball. The list in
 * use starts at path 0 with a counter of zero for each path; in series a path is kept until it is
 * done, otherwise the paths take turns. resetPath returns to the ordinary list, and
 * ObjectCheckPoints can switch to its extra-ball list once after each reset. The position queries
 * rest on the same counters and chosen path.
 */
#include "bingo/tray/BallPaths.h"

#include "engine/base/Log.h"

REGISTER_QML_TYPE(ObjectCheckPoints)
REGISTER_QML_TYPE(CheckPoints)

namespace {

/// Far more turns than a range to skip lasts in any spin.
constexpr int k_MostRounds = 1000;

} // namespace

void BallPaths::resetPath()
{
    use(m_CheckPoints);
    for (const Paths& paths : allLists()) {
        for (const Ref<BallPath>& path : paths) {
            path->currentAmount = 0;
            path->m_CurrentCounter = 0;
        }
    }
}

void BallPaths::use(const Paths& paths)
{
    currentCheckPoints = paths;
    m_LastPath = 0;
    // One counter for each path of the list, since m_LastPath indexes both.
    m_PathCounter.assign(paths.size(), 0);
}

List<Vec2> BallPaths::GetPath()
{
    BallPath& path = current();
    const int ballsBefore = m_PathCounter[m_LastPath];
    const List<Vec2> flight = path.flightOf(ballsBefore);
    if (flight.empty())
        return flight;
    // Raised only after the flight is made, so a path that throws or gives no flight counts no
    // ball.
    ++m_PathCounter[m_LastPath];

    // No ball is meant to end at stop 0, so five stops hold four balls: the fourth has three
    // before it, and 3 + 2 = 5.
    const bool isFull = path.stops().count() == ballsBefore + 2;
    if (path.animType == BallPath::TO_CHECKPOINT) {
        if (PathType == SERIES)
            moveOnInSeriesIf(isFull);
        else
            m_LastPath = nextPath();
    } else if (path.animType == BallPath::RAIL) {
        if (PathType == SERIES)
            moveOnInSeriesIf(isFull || path.isSkipped());
        else
            moveToNextOpenRail();
        // This counts the path chosen for the next ball, which may be another than the one just
        // flown, so the first ball after a reset is not counted.
        ++current().currentAmount;
    }
    return flight;
}

void BallPaths::moveOnInSeriesIf(bool isDone)
{
    // The last path of the list stays current even when it is done.
    if (isDone && currentCheckPoints.hasIndex(m_LastPath + 1))
        ++m_LastPath;
}

// When none opens, the search ends a step past a whole number of rounds, so that the paths simply take turns.
void BallPaths::moveToNextOpenRail()
{
    for (int visit = 0; visit <= k_MostRounds * currentCheckPoints.count(); ++visit) {
        m_LastPath = nextPath();
        const bool isOpen = !current().isSkipped();
        // Turns that are passed over count too, which is what carries a path beyond its range.
        // With a range from 2 to 3, it is skipped at counters 2 and 3 and opens at 4.
        ++current().m_CurrentCounter;
        if (isOpen)
            return;
    }
}

const SpeedModifier* BallPaths::GetCurrentSpeedModifier() const
{
    // GetPath raises the counter and may choose another path, so it matters whether this is asked
    // before or after it.
    const int counter = m_PathCounter[lookupPath()];
    return current().speedModifier.firstWhere(
        [counter](const Ref<SpeedModifier>& modifier) { return modifier->index == counter; });
}

Vec2 BallPaths::GetCurrentBallPosition() const
{
    return current().stops()[m_PathCounter[m_LastPath]];
}

Vec2 BallPaths::GetNextBallPosition() const
{
    // The qualified name keeps to the base version, so CheckPoints logs nothing for this call.
    return BallPaths::GetBallPosition(m_PathCounter[lookupPath()]);
}

Vec2 BallPaths::GetPreviousBallPosition() const
{
    // Needs a counter of at least 1, since 0 would ask for stop -1.
    return BallPaths::GetBallPosition(m_PathCounter[lookupPath()] - 1);
}

Vec2 BallPaths::GetBallPosition(int index) const
{
    return currentCheckPoints[lookupPath()]->stops()[index];
}

void BallPaths::SelectPath(int index)
{
    if (m_CheckPoints.hasIndex(index))
        m_LastPath = index;
}

void BallPaths::onFrame()
{
    for (const Paths& paths : allLists()) {
        for (const Ref<BallPath>& path : paths) {
            // The aligner is optional, and runAligner uses it unchecked.
            if (path->aligner)
                path->runAligner();
        }
    }
}

List<BallPaths::Mark> BallPaths::outline() const
{
    const List<QColor> colors = palette();
    List<Mark> marks;
    for (const Paths& paths : allLists()) {
        for (int i = 0; i < paths.count(); ++i) {
            if (paths[i]->aligner && paths[i]->aligner->hide)
                continue;
            for (const Vec2 point : paths[i]->authoringPoints())
                marks.push_back({point, radius, colors[i % colors.count()]});
            for (const Vec2 point : paths[i]->pinPoints)
                marks.push_back({point, radius, Qt::cyan});
        }
    }
    return marks;
}

void ObjectCheckPoints::resetPath()
{
    BallPaths::resetPath();
    ebMode = false;
}

void ObjectCheckPoints::switchToEBCheckpoint()
{
    // The flag is set only if there are extra-ball paths. A second call does nothing, so the
    // counters do not start again midway.
    if (!m_EBCheckPoints.empty() && !std::exchange(ebMode, true))
        use(m_EBCheckPoints);
}

std::optional<Vec2> ObjectCheckPoints::landingOfExtraBall(int index) const
{
    const int paths = m_EBCheckPoints.count();
    // Comes before the test for SERIES, so a single path gives an answer in either order.
    if (paths == 1)
        return m_EBCheckPoints.front()->stops()[index];
    if (paths == 0 || PathType == SERIES)
        return std::nullopt;
    const List<Vec2>& stops = m_EBCheckPoints[index % paths]->stops();
    // The paths take turns and fill from the far end. With three paths of five stops, ball 7 goes
    // to path 1 as its third ball, and lands on stop 5 - 1 - 2 = 2.
    return stops[stops.count() - 1 - index / paths];
}

List<QColor> ObjectCheckPoints::palette() const
{
    return {Qt::yellow, Qt::green, Qt::white, Qt::cyan, Qt::gray, Qt::blue, Qt::black, Qt::magenta, Qt::red};
}

Vec2 CheckPoints::GetBallPosition(int index) const
{
    Log::message(QString::number(GetPathCounter(lookupPath())));
    return BallPaths::GetBallPosition(index);
}

#include "moc_BallPaths.cpp"
