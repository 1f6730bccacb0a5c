// The system's keychain. Each call waits two seconds at most; a request that takes longer, because the player is being
// asked to unlock the keychain, goes on behind the scenes.
#pragma once

#include <QString>

#include <optional>

namespace Keychain {

/// Empty when there is no such entry; nothing when the keychain does not answer.
std::optional<QString> read(const QString& key);
bool write(const QString& key, const QString& secret);
/// Does not wait.
void remove(const QString& key);

} // namespace Keychain
