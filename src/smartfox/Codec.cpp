/*
 * Converts between an object and its bytes on the wire. A value is a type byte and then its
 * content, with numbers big-endian and strings and lists behind a count. Writer appends to one
 * buffer, and Reader consumes a view from the front. The two mirror each other, so a change to a
 * type's layout must be made in both.
 */
#include "smartfox/Codec.h"

#include "smartfox/Visit.h"

#include <QStringDecoder>
#include <QtEndian>
#include <utility>

namespace smartfox {
namespace {

/// QString::fromUtf8 would drop a leading U+FEFF.
QString toString(QByteArrayView utf8)
{
    using Flag = QStringConverter::Flag;
    // Stateless treats the bytes as a whole string, so a sequence cut off at the end counts as an
    // error instead of waiting for more input.
    return QStringDecoder(QStringConverter::Utf8,
                          QStringConverter::Flags(Flag::Stateless) | Flag::ConvertInitialBom)(utf8);
}

class Writer {
public:
    QByteArray bytes;

    void write(const Data& data)
    {
        write(quint8(data.type()));
        // Text goes out as a byte array, for its 32-bit length: "ab" gives 00 00 00 02 61 62 after
        // the type byte, where a String gives 00 02 61 62.
        if (data.type() == Type::Text)
            write(data.asString().toUtf8());
        else
            visit(data, [this](const auto& value) { write(value); });
    }

    void write(std::nullptr_t) {}
    void write(bool value) { write(quint8(value)); }

    void write(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        // The count is of UTF-8 bytes, not characters: é counts as 2.
        writeCount<quint16>(utf8.size());
        bytes += utf8;
    }

    void write(const QByteArray& raw)
    {
        writeCount<qint32>(raw.size());
        bytes += raw;
    }

    void write(const Object::Entry& entry)
    {
        write(entry.key);
        write(entry.value);
    }

    template <class T> void write(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T>) {
            char raw[sizeof(T)];
            qToBigEndian(value, raw);
            bytes.append(raw, sizeof(T));
        } else {
            // Elements of a typed list carry no type byte: an IntArray of 1 and 2 is 00 02, then
            // 00 00 00 01 and 00 00 00 02. In an Array each element is a Data and brings its own.
            writeCount<quint16>(qsizetype(value.size()));
            for (const auto& element : value)
                write(element);
        }
    }

private:
    template <class Count> void writeCount(qsizetype count)
    {
        // Checked before the cast, which would otherwise wrap: 65536 would become 0 in 16 bits.
        if (!std::in_range<Count>(count))
            throw ProtocolError("a string or list is too long for the wire");
        write(Count(count));
    }
};

/// Never reserves room on the word of a count: memory grows only with the bytes that are really there.
class Reader {
public:
    // Only a view is kept, so the bytes must stay alive while it reads.
    explicit Reader(QByteArrayView bytes) : m_rest(bytes) {}

    Object readWhole()
    {
        if (Type(read<quint8>()) != Type::Object)
            throw ProtocolError("the body is not an object");
        Object object = readObject();
        if (!m_rest.isEmpty())
            throw ProtocolError("bytes follow the body");
        return object;
    }

private:
    QByteArrayView take(qint64 count)
    {
        // The count is 64-bit, so a 32-bit length from the packet stays positive here.
        if (count > m_rest.size())
            throw ProtocolError("a value runs past the end of its packet");
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    // The braces of the Entry case fix the order of evaluation, so the key is read before its
    // value.
    template <class T> T read()
    {
        if constexpr (std::is_same_v<T, bool>)
            return read<quint8>() != 0;
        else if constexpr (std::is_same_v<T, QString>)
            return toString(take(read<quint16>()));
        else if constexpr (std::is_same_v<T, Object::Entry>)
            return {read<QString>(), readData()};
        else if constexpr (std::is_same_v<T, Data>)
            return readData();
        else
            return qFromBigEndian<T>(take(sizeof(T)).data());
    }

    template <class List> List readList()
    {
        // Typed lists count too, so an array directly inside the outermost object is at depth 2.
        // The limit bounds the recursion through readData.
        if (++m_depth > kMaxDepth)
            throw ProtocolError("values are nested too deeply");
        List list;
        for (int left = read<quint16>(); left > 0; --left)
            list.push_back(read<typename List::value_type>());
        --m_depth;
        return list;
    }

    Object readObject() { return Object::fromEntries(readList<std::vector<Object::Entry>>()); }

    Data readData()
    {
        const auto id = read<quint8>();
        switch (Type(id)) {
        case Type::Null: return {};
        case Type::Bool: return read<bool>();
        case Type::Byte: return read<qint8>();
        case Type::Short: return read<qint16>();
        case Type::Int: return read<qint32>();
        case Type::Long: return read<qint64>();
        case Type::Float: return read<float>();
        case Type::Double: return read<double>();
        case Type::String: return read<QString>();
        case Type::BoolArray: return readList<std::vector<bool>>();
        case Type::ByteArray: return take(read<quint32>()).toByteArray();
        case Type::ShortArray: return readList<std::vector<qint16>>();
        case Type::IntArray: return readList<std::vector<qint32>>();
        case Type::LongArray: return readList<std::vector<qint64>>();
        case Type::FloatArray: return readList<std::vector<float>>();
        case Type::DoubleArray: return readList<std::vector<double>>();
        case Type::StringArray: return readList<QStringList>();
        case Type::Array: return readList<Array>();
        case Type::Object: return readObject();
        case Type::Text: return Data::text(toString(take(read<quint32>())));
        }
        throw ProtocolError("unknown value type " + std::to_string(id));
    }

    QByteArrayView m_rest;
    int m_depth = 0;
};

} // namespace

QByteArray encode(const Object& object)
{
    Writer writer;
    // Writing the object itself puts out only its count and entries, so the type byte that
    // readWhole checks is added here. An empty object takes three bytes.
    writer.write(quint8(Type::Object));
    writer.write(object);
    return writer.bytes;
}

Object decode(QByteArrayView bytes)
{
    return Reader(bytes).readWhole();
}

} // namespace smartfox
