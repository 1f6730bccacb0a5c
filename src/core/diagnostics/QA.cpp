#include "core/diagnostics/QA.h"

#include "core/diagnostics/QAManager.h"
#include "core/util/Utils.h"

bool QA::isGateOpen()
{
    return QAManager::instance && (QAManager::instance->m_EnableLog || Log::isDevelopmentBuild());
}

void QA::Log(const Value& message)
{
    if (!message.isNull() && Log::filter() >= Log::Level::Message && isGateOpen())
        LargeLog(message.text());
}

void QA::Log(const QString& text, const Dict& table)
{
    if (isGateOpen())
        Log(text + ' ' + Utils::DictionaryToString(table));
}

void QA::LogFormat(const QString& format, const List<Value>& arguments)
{
    if (isGateOpen())
        Log::message(Utils::FormatList(format, arguments));
}

void QA::LogError(const QString& text)
{
    if (isGateOpen())
        Log::error(text);
}

void QA::LogException(const std::exception& exception, const QObject* context)
{
    if (!isGateOpen())
        return;
    const QString place = context ? context->metaObject()->className() + (' ' + context->objectName()) : QString();
    Log::write({Log::Level::Exception, exception.what(), place.trimmed()});
}

void QA::LargeLog(const QString& text)
{
    qsizetype written = 0;
    do {
        Log::message(text.mid(written, m_LogLength));
        written += m_LogLength;
    } while (written < text.size());
}

void QA::LogJson(const QString& heading, const QString& json)
{
    if (!isGateOpen())
        return;
    Log::message(heading);
    if (!json.isNull())
        LargeLog(json);
}
