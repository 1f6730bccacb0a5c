#pragma once

#include "engine/scene/Behaviour.h"

class Image;

/// Chases six lit lights round a ring of them: its children "Light (0)", "Light (1)" and so on.
class DrawMarquee : public Behaviour {
    Q_OBJECT

public:
    /// Seconds between two steps.
    WIRED(float, m_ScrollSpeed) = 0.2f;
    WIRED(float, m_FadeDuration) = 0.1f;

    void ShowLight();

private:
    void onCreate() override;
    void onStart() override;
    void changeLight(int index, float opacity, float scale);

    List<Ref<Image>> m_LightList;
    int lightIndex = 0;
};
