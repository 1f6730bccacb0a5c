#pragma once

#include "platform/UrlOpener.h"

#include <QStringList>

/// Opens web and mail addresses in the desktop's own programs, unless the setting "desktop.openLinks" is false.
/// Other schemes belong to the phone's apps, and are only noted.
class DesktopUrlOpener : public UrlOpener {
public:
    static DesktopUrlOpener& instance() { return dynamic_cast<DesktopUrlOpener&>(Platform::get<UrlOpener>()); }

    void open(const QString& url) override;
    /// Every address that was asked for, oldest first.
    const QStringList& opened() const { return m_opened; }

private:
    QStringList m_opened;
};
