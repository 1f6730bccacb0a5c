#pragma once

#include "platform/Platform.h"

#include <QString>

/// The phone's chooser of where to send a text: `Platform::get<ShareChooser>().share(title, text)`. The player picks
/// an app there, and the game learns nothing of what came of it.
class ShareChooser {
public:
    virtual ~ShareChooser() = default;
    virtual void share(const QString& title, const QString& text) = 0;
};
