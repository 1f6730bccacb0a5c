/*
 * Builds the parts of a support e-mail from settings, stored values and localized text, and
 * encodes them into one link that a mail app can open.
 */
#include "account/support/SupportMail.h"

#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "engine/app/Config.h"

namespace {

QString escapeURL(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

} // namespace

QString SupportMail::defaultAddress()
{
    return Config::current().value("support.email").text();
}

QString SupportMail::link(const QString& address, const QString& details)
{
    const QString subject = Localization::Localize("support_email_subject") + '-' + Storage::GetInstance().UserID();
    const QString body = "\r\n----" + Localization::Localize("support_email_edit_line") + "----\r\n\r\n" +
                         "Version:" + Storage::AppVersionNumber() + "\nPlatform:" + nameOf(Storage::Platform()) + '\n' +
                         details;
    // The "@" is left unescaped so the address keeps its form. Subject and body are escaped in
    // full; otherwise an "&" or a line break in them would cut the link's fields apart.
    return "mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject=" + escapeURL(subject) +
           "&body=" + escapeURL(body);
}
