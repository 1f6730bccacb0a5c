// The social networks that players sign in with, as the sandbox plays their servers.
#pragma once

#include <QString>

#include <optional>

namespace sandbox {

class Sandbox;

/// The Facebook account that an access token belongs to, while the token lives.
std::optional<QString> facebookAccountOf(Sandbox& sandbox, const QString& accessToken);

} // namespace sandbox
