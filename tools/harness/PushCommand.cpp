/*
 * Joins the words with single spaces again and delivers them as one message.
 */
#include "platform/desktop/DesktopPushwoosh.h"
#include "tools/harness/Commands.h"

DRIVE_COMMAND(push, "JSON", "hand the app a push message while it runs, as {\"bonus_id\": \"welcome\"}")
{
    DesktopPushwoosh::deliver(words.join(' '));
    return {};
}
