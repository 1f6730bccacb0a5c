#pragma once

#include "core/root/SocialEngine.h"

/// The root object of this game, which starts on the login screen.
class VantryBingo : public SocialEngine {
    Q_OBJECT

public:
    void Login() override;

private:
    void onStart() override;
};
