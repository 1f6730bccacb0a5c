// The small widgets that stand beside a player's bar.
#pragma once

#include "engine/scene/Behaviour.h"

class Button;
class Image;
class Label;

/// Shows the player's own picture, if their login provider has one.
class UserPortrait : public Behaviour {
    Q_OBJECT

public:
    /// Unset, it is the image of this object.
    WIRED_OPTIONAL(Image*, m_UserPortrait);

    void getPicture(const Sprite& picture);

private:
    void onStart() override;
};

/// Counts down to the next hourly bonus.
class TimeLabel : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;
    void onFrame() override;

    Ref<Label> m_Timer;
    float m_Interval = 0;
};

/// A button that offers to update the app.
class UpdateRibben : public Behaviour {
    Q_OBJECT

public:
    static void showUpdatePopup();
    static void OnUpdateClick();

private:
    void onCreate() override;
    void onStart() override;

    Ref<Button> m_Button;
};

/// Turns its object for ever, once in ten seconds.
class WelcomeBacklightRotation : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;
};
