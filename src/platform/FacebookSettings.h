#pragma once

/// The settings of the Facebook SDK that the game changes while it runs.
struct FacebookSettings {
    /// Which of the game's Facebook apps is in use. There is one for each backend environment.
    static inline int SelectedAppIndex = 0;
};
