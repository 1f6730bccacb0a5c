/*
 * Passes the first word to the running app's link handler.
 */
#include "platform/Links.h"
#include "tools/harness/Commands.h"

DRIVE_COMMAND(link, "URL", "open a deep link while the app runs")
{
    Platform::get<LaunchLinks>().onLinkActivated(words.first());
    return {};
}
