#pragma once

#include "engine/base/List.h"
#include "engine/base/Ref.h"
#include "platform/ShareChooser.h"

/// Shows the text on a `SystemSheet` in a later frame, with Copy and Close, and keeps each text it was given. The
/// setting "desktop.shareChooser" set to "fail" makes the chooser fail to open, as a phone without a target app does.
class DesktopShareChooser : public ShareChooser, public Tracked {
public:
    static DesktopShareChooser& instance() { return dynamic_cast<DesktopShareChooser&>(Platform::get<ShareChooser>()); }

    void share(const QString& title, const QString& text) override;
    const List<QString>& shared() const { return m_shared; }

private:
    List<QString> m_shared;
};
