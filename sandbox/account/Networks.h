// The social networks that players sign in with, as the sandbox plays their servers.
#pragma once

#include "sandbox/frame/Json.h"

#include <QString>

#include <optional>

namespace sandbox {

class Sandbox;

/// The Facebook account that an access token belongs to, while the token lives.
std::optional<QString> facebookAccountOf(Sandbox& sandbox, const QString& accessToken);
/// The Facebook account of that name, made on first use: {"id", "name", "first_name", "email"}.
Json facebookAccountNamed(Sandbox& sandbox, const QString& name);
/// Null for an unknown id.
Json facebookAccountWithId(Sandbox& sandbox, const QString& id);

} // namespace sandbox
