#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/time/Tween.h"

class Image;
class Label;

/// A progress bar whose fill and percentage glide to each new value.
class UIFloatLoading : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_FillIcon);
    WIRED(Label*, m_TextProcess);

    /// `percent` runs from 0 to 1.
    Q_INVOKABLE void MoveFloat(float percent, float duriation);

private:
    void onDestroy() override { m_Sequence.complete(); }

    Tween m_Sequence;
    float m_Process = 0;
};
