/*
 * Settles a share in one place, onChoice, whether the answer comes from the setting or from the
 * sheet.
 */
#include "platform/desktop/DesktopLinkSharing.h"

#include "engine/app/Config.h"
#include "engine/time/Timer.h"
#include "platform/desktop/SystemSheet.h"

PROVIDE_SERVICE(LinkSharing, DesktopLinkSharing);

void DesktopLinkSharing::share(const Link& link, const Owner& owner, std::function<void(bool posted)> onDone)
{
    const auto onChoice = [=, this](const QString& choice) {
        const bool isPosted = choice == "post";
        if (isPosted)
            m_posted.append(link);
        // The setting's answer comes inside share() itself, so onDone waits a frame and the caller
        // has returned before it runs.
        Timer::nextFrame(owner, [onDone, isPosted] {
            if (onDone)
                onDone(isPosted);
        });
    };
    if (const QString given = Config::current().value("desktop.shareAnswer").text(); !given.isEmpty())
        return onChoice(given);
    SystemSheet::show(link.title, link.description + "\n" + link.url, {{"post", "Post"}, {"cancel", "Cancel"}},
                      onChoice);
}
