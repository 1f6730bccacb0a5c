// Calls a function with the C++ value inside a Data, for code that treats all the types alike.
#pragma once

#include "smartfox/Data.h"

namespace smartfox {

/// How deep arrays and objects may nest in what is read from outside.
constexpr int kMaxDepth = 64;

template <class Visitor> auto visit(const Data& data, Visitor&& visitor)
{
    switch (data.type()) {
    case Type::Null: break;
    case Type::Bool: return visitor(data.as<bool>());
    case Type::Byte: return visitor(data.as<qint8>());
    case Type::Short: return visitor(data.as<qint16>());
    case Type::Int: return visitor(data.as<qint32>());
    case Type::Long: return visitor(data.as<qint64>());
    case Type::Float: return visitor(data.as<float>());
    case Type::Double: return visitor(data.as<double>());
    case Type::String:
    case Type::Text: return visitor(data.as<QString>());
    case Type::BoolArray: return visitor(data.as<std::vector<bool>>());
    case Type::ByteArray: return visitor(data.as<QByteArray>());
    case Type::ShortArray: return visitor(data.as<std::vector<qint16>>());
    case Type::IntArray: return visitor(data.as<std::vector<qint32>>());
    case Type::LongArray: return visitor(data.as<std::vector<qint64>>());
    case Type::FloatArray: return visitor(data.as<std::vector<float>>());
    case Type::DoubleArray: return visitor(data.as<std::vector<double>>());
    case Type::StringArray: return visitor(data.as<QStringList>());
    case Type::Array: return visitor(data.as<Array>());
    case Type::Object: return visitor(data.as<Object>());
    }
    return visitor(nullptr);
}

} // namespace smartfox
