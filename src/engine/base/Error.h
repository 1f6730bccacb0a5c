// Failures, and the boundary at which they stop.
#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

/// What the engine and the game throw: a dead reference, a bad index, a value of the wrong kind.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Logs the exception being handled. Only for use inside a catch block.
void logCurrentException();

/// The failure boundary: runs `step`, and logs what it throws instead of letting it unwind further.
/// Wrap whatever Qt or another library calls. Answers whether the step ran to its end.
template <class Step> bool shielded(Step&& step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        logCurrentException();
        return false;
    }
}
