/*
 * Settles a permission from the first of three sources that has an answer: the choice kept in a
 * file, the setting, then a sheet. Each goes through settle(), which keeps the lasting choices and
 * gives the Answer.
 */
#include "platform/desktop/DesktopPermissions.h"

#include "engine/app/Config.h"
#include "engine/storage/PreferenceFile.h"
#include "platform/desktop/SystemSheet.h"

#include <QGuiApplication>

PROVIDE_SERVICE(Permissions, DesktopPermissions);

namespace {

using Answer = Permissions::Answer;

/// Apart from the game's preferences, which signing out wipes.
PreferenceFile answers()
{
    return PreferenceFile(Config::current().dataPath("permissions"));
}

/// The name of the button that settled it, or empty.
QString standingChoice(const QString& permission)
{
    const PreferenceFile file = answers();
    // Null both when nothing is kept and when what is kept is not a text.
    const QString* choice = std::get_if<QString>(file.find(permission));
    return choice ? *choice : QString();
}

Answer settle(const QString& permission, const QString& choice)
{
    // Other choices, such as "deny", are not kept, so a later request can ask again.
    if (choice != "allow" && choice != "never")
        return Answer::Denied;
    PreferenceFile file = answers();
    file.set(permission, choice);
    file.save();
    return choice == "allow" ? Answer::Granted : Answer::DeniedAndDontAskAgain;
}

} // namespace

bool DesktopPermissions::isGranted(const QString& permission) const
{
    return standingChoice(permission) == "allow";
}

void DesktopPermissions::request(const QString& permission, const Owner& owner, std::function<void(Answer)> onAnswer)
{
    const auto onChoice = [=](const QString& choice) {
        // settle() runs now, as the capture is made, so isGranted() is up to date before onAnswer
        // is called.
        Timer::nextFrame(owner, [onAnswer, answer = settle(permission, choice)] { onAnswer(answer); });
    };
    // The kept choice comes first: after "never", a setting of "allow" changes nothing.
    for (const QString& given :
         {standingChoice(permission), Config::current().value("desktop.permissionAnswer").text()}) {
        if (!given.isEmpty())
            return onChoice(given);
    }

    // "android.permission.CAMERA" becomes "camera".
    const QString thing = permission.section('.', -1).toLower();
    SystemSheet::show(QString("Allow %1 to use the %2?").arg(QGuiApplication::applicationDisplayName(), thing),
                      "Your answer is remembered on this device.",
                      {{"allow", "Allow"}, {"deny", "Not now"}, {"never", "Don't ask again"}}, onChoice);
}
