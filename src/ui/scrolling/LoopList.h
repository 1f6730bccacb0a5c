#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

/// Rolls its children, cells of one width, sideways a cell at a time. The cell that leaves comes back at the other end.
class LoopList : public Behaviour {
    Q_OBJECT

public:
    WIRED(bool, m_IsLeftMove) = false;
    /// Seconds for one step.
    WIRED(float, m_RollTime) = 0.12f;
    /// The steps that it rolls when it starts.
    WIRED(int, m_MoveTimes) = 5;

    Q_INVOKABLE void StartRoll(int times);

protected:
    void onStart() override;
    virtual void MoveOneGrid();
    virtual void OnMoveOneGrid();
    virtual void MoveFirstToLast();

    List<Ref<QQuickItem>> m_Grids;
    Tween m_Animation;
    float m_StepLengh = 0;
    float m_Timer = 0;
    int m_RoolTimes = 0;
};
