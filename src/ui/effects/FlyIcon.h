#pragma once

#include "engine/scene/Behaviour.h"

class Image;

/// One icon that flies to a tagged object, shrinking, and fades there.
class FlyIcon : public Behaviour {
    Q_OBJECT

public:
    WIRED(QString, m_TagName);
    WIRED(Image*, m_Icon);

private:
    void onStart() override;
};
