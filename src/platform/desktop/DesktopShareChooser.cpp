/*
 * Records each text it is given and offers it on a sheet whose Copy button puts it on the
 * clipboard; a setting can stop it before either happens.
 */
#include "platform/desktop/DesktopShareChooser.h"

#include "engine/app/Config.h"
#include "engine/base/Log.h"
#include "engine/time/Timer.h"
#include "platform/desktop/SystemSheet.h"

#include <QClipboard>
#include <QGuiApplication>

PROVIDE_SERVICE(ShareChooser, DesktopShareChooser);

void DesktopShareChooser::share(const QString& title, const QString& text)
{
    if (Config::current().value("desktop.shareChooser").text() == "fail") {
        Log::warning("The share chooser could not be opened");
        return;
    }
    m_shared.push_back(text);
    // Title and text are captured by value, since the caller's references may be gone by the next
    // frame.
    Timer::nextFrame(this, [title, text] {
        SystemSheet::show(title, text, {{"copy", "Copy"}, {"close", "Close"}}, [text](const QString& choice) {
            if (choice == "copy")
                QGuiApplication::clipboard()->setText(text);
        });
    });
}
