/*
 * Rolls by chaining tweens: `MoveOneGrid` slides all cells by one width, and its end calls
 * `OnMoveOneGrid`, which sends the first cell to the other end and starts the next step while any
 * remain.
 */
#include "ui/scrolling/LoopList.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"
#include "ui/widgets/Cells.h"

REGISTER_QML_TYPE(LoopList)

void LoopList::onStart()
{
    const List<QQuickItem*> cells = cellsOf(item());
    m_Grids.assign(cells.begin(), cells.end());
    if (!cells.empty())
        m_StepLengh = static_cast<float>(cells.front()->width()) * (m_IsLeftMove ? -1 : 1);
    StartRoll(m_MoveTimes);
}

void LoopList::StartRoll(int times)
{
    m_Timer = m_RollTime;
    m_RoolTimes = times;
    // The count is checked only after a step, so even 0 rolls one cell.
    if (!m_Grids.empty())
        MoveOneGrid();
}

void LoopList::MoveOneGrid()
{
    // The countdown happens inside this log call; without it the roll would never end.
    Log::message("roll times: " + QString::number(m_RoolTimes--));
    m_Animation = Tween::sequence(this).onComplete(this, [this] { OnMoveOneGrid(); });
    for (QQuickItem* cell : m_Grids) {
        const Vec2 next = Transform(cell).localPosition() + Vec2(m_StepLengh, 0);
        m_Animation.insert(0, Tween::moveLocal(cell, next, m_Timer).ease(Ease::Linear));
    }
}

void LoopList::OnMoveOneGrid()
{
    Log::message("on complete time: " + QString::number(Time::now()));
    MoveFirstToLast();
    if (m_RoolTimes > 0)
        MoveOneGrid();
}

void LoopList::MoveFirstToLast()
{
    const Ref<QQuickItem> cell = m_Grids.takeAt(0);
    m_Grids.push_back(cell);
    // With four cells of 100 rolling left, the first has gone from 0 to -100 and lands at -100 +
    // 400 = 300, right behind the last at 200.
    cell->setX(cell->x() - m_StepLengh * static_cast<float>(m_Grids.count()));
}

#include "moc_LoopList.cpp"
