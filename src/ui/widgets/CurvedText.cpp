/*
 * Bends a label along a curve. StartWarpText replaces the running task, and that task hands the
 * label a function built from the curve and scale, then looks once a frame for a change in either.
 */
#include "ui/widgets/CurvedText.h"

#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(CurvedText)

float AnimationCurve::evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // Finds the first key later than time, so a time that equals a key's starts from that key, and
    // span below is above 0 even if two keys share a time.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->value;
    const Key& from = *std::prev(after);
    if (after == keys.end())
        return from.value;

    // A cubic Hermite spline.
    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    const float blend = t * t * (3 - 2 * t);
    // Halfway along the default arch this is 0.25 * (2.25 + 2.25) = 1.125, so the curve peaks at
    // 2.125.
    const float swing = span * t * (1 - t) * ((1 - t) * from.outTangent - t * after->inTangent);
    return from.value + (after->value - from.value) * blend + swing;
}

void CurvedText::onStart()
{
    if (!m_WarpTextOnCommand)
        StartWarpText();
}

void CurvedText::StartWarpText()
{
    // The flag makes this happen once: 3.5 becomes 35, and a restart leaves it at 35.
    if (!std::exchange(m_scaleIsInUnits, true))
        CurveScale *= 10;
    m_warping.stop();
    m_warping = startTask(WarpText());
}

Task CurvedText::WarpText()
{
    // The label keeps its bend when its text changes, so only the curve needs watching.
    for (;;) {
        const AnimationCurve curve = VertexCurve;
        const float scale = CurveScale;
        require<Label>()->setBend([curve, scale](float along) { return curve.evaluate(along) * scale; });
        while (scale == CurveScale && curve == VertexCurve)
            co_await Wait::nextFrame();
    }
}

#include "moc_CurvedText.cpp"
