// The two ways in which the sandbox's work ends early: a refusal by the rules, and a failure.
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace sandbox {

/// Thrown to say no. The transaction is rolled back, and the client is told the reason.
struct Refusal : std::runtime_error {
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

[[noreturn]] void fail(const QString& message);

/// Keeps an exception from unwinding through Qt: logs it as a warning and gives false.
bool guarded(const QString& what, const std::function<void()>& work);

} // namespace sandbox
