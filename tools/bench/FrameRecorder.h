// The work of each frame of a journey, kept while it records.
#pragma once

#include "engine/time/Time.h"
#include "tools/harness/Stage.h"

#include <utility>

namespace bench {

/// Its journey calls `keep` before every frame.
class FrameRecorder {
public:
    explicit FrameRecorder(const Stage& stage) : m_stage(stage) {}

    /// Keeps the work of every frame from now on, until `stop`.
    void record() { m_recording = true, m_recordedFrame = Time::frameCount(); }
    List<double> stop()
    {
        keep();
        m_recording = false;
        return std::exchange(m_frameWorkMs, {});
    }
    void keep()
    {
        if (m_stage.hasStarted() && m_recording && Time::frameCount() != m_recordedFrame) {
            m_recordedFrame = Time::frameCount();
            m_frameWorkMs.push_back(m_stage.lastFrameWork() * 1000);
        }
    }

private:
    const Stage& m_stage;
    bool m_recording = false;
    qint64 m_recordedFrame = 0;
    List<double> m_frameWorkMs;
};

} // namespace bench
