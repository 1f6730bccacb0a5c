// Secrets that outlive the process, kept apart for each data folder. They go to the system's keychain, or to an
// owner-only file where none runs or the setting "credentials.useKeychain" is false. Every change is stored at once.
#pragma once

#include <QString>

namespace Credentials {

/// Empty when there is no such entry. Throws when the entry is in a keychain that will not open just now, so that
/// nobody takes a locked account for a missing one.
QString read(const QString& name);
/// Throws when the secret could be stored nowhere.
void write(const QString& name, const QString& secret);
void remove(const QString& name);

} // namespace Credentials
