/*
 * Notes each address, then hands web and mail addresses to the desktop unless a setting forbids
 * it.
 */
#include "platform/desktop/DesktopUrlOpener.h"

#include "engine/app/Config.h"
#include "engine/base/Log.h"

#include <QDesktopServices>
#include <QUrl>

PROVIDE_SERVICE(UrlOpener, DesktopUrlOpener);

void DesktopUrlOpener::open(const QString& url)
{
    m_opened.append(url);
    if (!Config::current().value("desktop.openLinks").tryBool().value_or(true))
        return;
    const QUrl address(url);
    // QUrl keeps the scheme in lower case, so an address that begins with "HTTPS:" matches too.
    const bool isForTheDesktop = QStringList{"http", "https", "mailto"}.contains(address.scheme());
    if (!isForTheDesktop || !QDesktopServices::openUrl(address))
        Log::warning("Nothing here opens an address of the kind \"" + address.scheme() + '"');
}
