// Turns an object into the bytes of the wire, and back.
#pragma once

#include "smartfox/Data.h"

namespace smartfox {

/// The bytes break the protocol, or a value is too large for it.
struct ProtocolError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

QByteArray encode(const Object& object);
/// The bytes must hold exactly one object. Throws ProtocolError.
Object decode(QByteArrayView bytes);

} // namespace smartfox
