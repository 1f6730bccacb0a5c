// The logging front. It writes to the engine's log only while the diagnostics manager exists, and either its switch
// is on or this is a development build.
#pragma once

#include "engine/base/Value.h"

#include <exception>

class QObject;

namespace QA {

/// The most 16-bit units that go into one entry.
constexpr int m_LogLength = 5000;

/// Takes a text or any other value; null writes nothing.
void Log(const Value& message);
void Log(const QString& text, const Dict& table);
/// `format` is that of `Utils::Format`.
void LogFormat(const QString& format, const List<Value>& arguments);
void LogError(const QString& text);
void LogException(const std::exception& exception, const QObject* context = nullptr);

/// Writes the text in pieces, whatever the switches say.
void LargeLog(const QString& text);

bool isGateOpen();
/// The heading, and then `json` in pieces, unless it is null.
void LogJson(const QString& heading, const QString& json);

/// `data` points to a game-server object, or is null. It is turned into text only if it will be written.
template <class Pointer> void LogSFSObject(const QString& heading, const Pointer& data)
{
    if (isGateOpen())
        LogJson(heading, data ? QString(data->toJson()) : QString());
}

} // namespace QA
