// The labels that show the player's level.
#pragma once

#include "engine/scene/Behaviour.h"

class Label;
class UIUpdateLevel;

class LevelText : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Label);
    WIRED(bool, m_AddLevelText) = false;

protected:
    void showLevel(int level);
};

/// Follows the player's record until a level-up is confirmed, so that it never gives that away ahead of its show.
class LevelLabel : public LevelText {
    Q_OBJECT

public:
    void updateLabel();

private:
    void onStart() override;

    bool m_LeveledUp = false;
};

/// Shows the level that a room's bar announces.
class LevelLabelViewPresentor : public LevelText {
    Q_OBJECT

public:
    void UpdateLevel(int level) { showLevel(level); }

private:
    void onCreate() override;
    void onUpdateLevel(const UIUpdateLevel& event);
};
