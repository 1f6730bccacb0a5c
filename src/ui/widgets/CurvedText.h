#pragma once

#include "engine/scene/Behaviour.h"

/// A smooth curve through keys, which holds its end values outside them.
struct AnimationCurve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
        bool operator==(const Key&) const = default;
    };

    float evaluate(float time) const;
    bool operator==(const AnimationCurve&) const = default;

    /// By rising time.
    List<Key> keys;
};

/// Bends the line of the label that it stands on, letter by letter, whatever text the label is given.
class CurvedText : public Behaviour {
    Q_OBJECT

public:
    /// From the text's left end (0) to its right (1); an arch unless it is changed.
    AnimationCurve VertexCurve{{{0, 1, 4.5f, 4.5f}, {1, 1, -4.5f, -4.5f}}};
    /// Multiplied by 10 when the bending first starts; from then on, in units.
    WIRED_AS(float, CurveScale, curveScale) = 3.5f;
    /// Off: the bending also starts with the component.
    WIRED(bool, m_WarpTextOnCommand) = false;

    void StartWarpText();

private:
    void onStart() override;
    Task WarpText();

    TaskHandle m_warping;
    bool m_scaleIsInUnits = false;
};
