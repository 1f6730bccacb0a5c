/*
 * Works out a ball's flight from a path's stops and the number of balls before it, and tells when
 * a path is to be passed over. It also carries out the aligner's orders on the points.
 */
#include "bingo/tray/BallPath.h"

#include "engine/scene/Transform.h"

REGISTER_QML_TYPE(SpeedModifier)
REGISTER_QML_TYPE(RangeToSkip)
REGISTER_QML_TYPE(Aligner)
REGISTER_QML_TYPE(CheckPoint)
REGISTER_QML_TYPE(StoredCheckPoint)

void Aligner::apply(List<Vec2>& points, bool mayReverseDirection)
{
    const int first = reverse ? std::min(effectFromIndex, points.count() - 1) : std::max(effectFromIndex, 0);
    if (std::exchange(offsetNow, false)) {
        for (int i = std::max(effectFromIndex, 0); i < points.count(); ++i)
            points[i] += offset;
    }
    // The order is cleared even where the path may not be reversed.
    if (std::exchange(reverseDirection, false) && mayReverseDirection)
        std::ranges::reverse(points);
    if (std::exchange(alignNow, false)) {
        // A running copy: from (0, 0) with a step of (10, 0), the points become (10, 0), (20, 0)
        // and so on. It sees the points as already moved and reversed.
        Vec2 place = points[initIndex];
        for (int i = first; points.hasIndex(i); i += reverse ? -1 : 1)
            points[i] = place += step;
    }
}

List<Vec2> BallPath::flightOf(int ballsBefore)
{
    const List<Vec2>& all = stops();
    List<Vec2> flight;
    switch (animType) {
    case POINT: return {all[ballsBefore], all[ballsBefore]};
    case TO_CHECKPOINT:
        flight.push_back(all.front());
        flight.append(pinPoints);
        // Stop 0 is the start, so the first ball lands on stop 1.
        flight.push_back(all[ballsBefore + 1]);
        break;
    case RAIL:
        // Of five stops, the first ball ends at stop 4 and the fourth at stop 1. The minimum of
        // two keeps later balls ending there too.
        for (int i = 0; i < std::max(all.count() - ballsBefore, 2); ++i)
            flight.push_back(all[i]);
        break;
    }
    return flight;
}

const List<Vec2>& CheckPoint::stops()
{
    // Read once, so objects that move later do not change the stops.
    if (m_stops.empty()) {
        for (const Ref<QQuickItem>& stop : positionsGO)
            m_stops.push_back(Transform(stop).position());
    }
    return m_stops;
}

bool CheckPoint::isSkipped() const
{
    if (limitByAmount && currentAmount >= amountLimit)
        return true;
    return m_LimitByRange && std::ranges::any_of(m_RangesToSkip, [this](const Ref<RangeToSkip>& range) {
               return range->m_From <= m_CurrentCounter && m_CurrentCounter <= range->m_To;
           });
}

#include "moc_BallPath.cpp"
