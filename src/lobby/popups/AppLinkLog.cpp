/*
 * Takes the query of a link apart and logs what it finds. A result without a usable address ends
 * early, and nothing is handed back to the caller.
 */
#include "lobby/popups/AppLinkLog.h"

#include "core/diagnostics/QA.h"

#include <QUrl>

Dict AppLinkLog::ParseQueryString(const QString& text)
{
    Dict pairs;
    // Without a "?", `indexOf` gives -1 and the whole text is read as pairs.
    for (const QString& piece : text.mid(text.indexOf('?') + 1).split('&')) {
        const QStringList parts = piece.split('=');
        // Earlier values are kept in front: "a=1&b&a=2" gives "1,2" for a and an empty value for
        // b.
        const QString earlier = pairs.contains(parts[0]) ? QString(pairs[parts[0]].text() + ',') : QString();
        pairs.set(parts[0], QString(earlier + (parts.size() == 2 ? parts[1] : QString())));
    }
    return pairs;
}

void AppLinkLog::DeepLinkCallback(const FacebookAppLinks::Result& result)
{
    // The word "null" in any case counts as no link.
    if (result.url.isEmpty() || result.url.compare("null", Qt::CaseInsensitive) == 0)
        return;
    const QUrl url(result.url);
    if (!url.isValid())
        return QA::LogError(url.errorString());
    const QString query = '?' + url.query();
    if (query.contains("request_ids"))
        QA::Log(QString("Query " + query + " request_ids=" + ParseQueryString(query).get("request_ids").text()));
}

void AppLinkLog::DefDeepLinkCallback(const FacebookAppLinks::Result& result)
{
    if (!result.url.isEmpty())
        QA::Log(result.url);
}
