#pragma once

#include "engine/scene/Behaviour.h"

/// Fades the waiting spinner in slowly, so that a short wait shows little of it.
class WaitEffect : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;
};
