/*
 * Packs 64-bit integers, dates and lists into the ints and strings that Preferences stores, and
 * unpacks them again. A long takes two int entries under suffixed keys, and a date is a long whose
 * top two bits tell its kind. Number lists share one pair of templates and become Base64 of a tag
 * byte and little-endian values, while string lists keep Base64 lengths ahead of the joined text.
 * Setter and getter must agree on the layout, or entries already stored become unreadable.
 */
#include "core/storage/PreferenceCodecs.h"

#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"

#include <QTimeZone>
#include <QtEndian>

namespace {

/// The first byte of a stored array.
enum class ArrayType : char { Float = 0, Int32 = 1, String = 3 };

/// A date is stored as its kind in the top two bits, and below them the ticks since the year 1.
enum class DateKind { Unzoned, Utc, Local };
constexpr int k_KindShift = 62;
constexpr qint64 k_TicksPerMs = 10'000;

constexpr int k_NumberSize = 4;
constexpr int k_LongestText = 255;

void reportCorrupt(const QString& key)
{
    Log::error("Corrupt preference file for " + key);
}

/// Empty for what is not Base64.
QByteArray decode(const QString& base64)
{
    const auto result = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

template <class Number> void setNumbers(const QString& key, ArrayType type, const List<Number>& values)
{
    // The fill sets the tag in byte 0, and the loop overwrites the rest. Three numbers take 1 + 3
    // * 4 = 13 bytes.
    QByteArray bytes(1 + values.count() * k_NumberSize, static_cast<char>(type));
    for (int i = 0; i < values.count(); ++i)
        qToLittleEndian(values[i], bytes.data() + 1 + i * k_NumberSize);
    Preferences::setString(key, bytes.toBase64());
}

template <class Number> List<Number> getNumbers(const QString& key, ArrayType type, const QString& typeName)
{
    if (!Preferences::has(key))
        return {};
    const QByteArray bytes = decode(Preferences::getString(key));
    // A tag and whole numbers leave a remainder of 1, even for an empty list. Text that is not
    // Base64 decodes to 0 bytes and fails here too, so `front` below has a byte to read.
    if (bytes.size() % k_NumberSize != 1) {
        reportCorrupt(key);
        return {};
    }
    if (bytes.front() != static_cast<char>(type)) {
        Log::error(key + " is not a " + typeName + " array");
        return {};
    }
    List<Number> values;
    for (qsizetype at = 1; at < bytes.size(); at += k_NumberSize)
        values.push_back(qFromLittleEndian<Number>(bytes.constData() + at));
    return values;
}

} // namespace

void PreferenceCodecs::setLong(const QString& key, qint64 value)
{
    Preferences::setInt(key + "_lowBits", static_cast<int>(value));
    Preferences::setInt(key + "_highBits", static_cast<int>(value >> 32));
}

qint64 PreferenceCodecs::getLong(const QString& key, qint64 fallback)
{
    // Unsigned, so that the low half does not spread its sign over the high one: 4294967295 is
    // stored as -1 and 0, and a signed low half would read back as -1.
    const auto low = static_cast<quint32>(Preferences::getInt(key + "_lowBits", static_cast<int>(fallback)));
    const qint64 high = Preferences::getInt(key + "_highBits", static_cast<int>(fallback >> 32));
    return high << 32 | low;
}

void PreferenceCodecs::setDate(const QString& key, const QDateTime& date)
{
    const auto kind = static_cast<quint64>(date.timeSpec() == Qt::UTC ? DateKind::Utc : DateKind::Local);
    // Counted between instants, so a local date is stored by its UTC time. A date before the
    // minimum becomes 0, as a negative count would spill into the kind bits.
    const auto ticks = static_cast<quint64>(std::max<qint64>(0, Utils::MinDate().msecsTo(date))) * k_TicksPerMs;
    setLong(key, static_cast<qint64>(kind << k_KindShift | ticks));
}

QDateTime PreferenceCodecs::getDate(const QString& key)
{
    const auto packed = static_cast<quint64>(getLong(key));
    const auto ticks = static_cast<qint64>(packed & ((quint64(1) << k_KindShift) - 1));
    const auto kind = static_cast<DateKind>(packed >> k_KindShift);
    const QDateTime date = Utils::MinDate().addMSecs(ticks / k_TicksPerMs);
    if (packed == 0 || kind == DateKind::Utc)
        return date;
    // An unzoned value is taken as the local clock's own reading; a local one is an instant still
    // to be converted.
    return kind == DateKind::Unzoned ? QDateTime(date.date(), date.time(), Time::localZone()) : Time::toLocal(date);
}

void PreferenceCodecs::setIntArray(const QString& key, const List<int>& values)
{
    setNumbers(key, ArrayType::Int32, values);
}

List<int> PreferenceCodecs::getIntArray(const QString& key)
{
    return getNumbers<int>(key, ArrayType::Int32, "Int32");
}

void PreferenceCodecs::setFloatArray(const QString& key, const List<float>& values)
{
    setNumbers(key, ArrayType::Float, values);
}

List<float> PreferenceCodecs::getFloatArray(const QString& key)
{
    return getNumbers<float>(key, ArrayType::Float, "Float");
}

void PreferenceCodecs::setStringArray(const QString& key, const List<QString>& values)
{
    QByteArray lengths(1, static_cast<char>(ArrayType::String));
    QString joined;
    for (const QString& value : values) {
        if (value.size() > k_LongestText) {
            Log::error("Strings cannot be longer than 255 characters when setting " + key);
            // Nothing has been written yet, so the key keeps its earlier value.
            return;
        }
        lengths += static_cast<char>(value.size());
        joined += value;
    }
    // The texts "ab" and "c" give the bytes 3, 2, 1 and are stored as AwIB|abc.
    Preferences::setString(key, QString(lengths.toBase64()) + '|' + joined);
}

List<QString> PreferenceCodecs::getStringArray(const QString& key)
{
    if (!Preferences::has(key))
        return {};
    const QString stored = Preferences::getString(key);
    // Base64 has no bar, so the first one ends the lengths even when the texts hold bars. A single
    // byte already encodes to 4 characters, so a bar before that means damage.
    const qsizetype separator = stored.indexOf('|');
    const QByteArray lengths = separator >= 4 ? decode(stored.left(separator)) : QByteArray();
    if (lengths.isEmpty()) {
        reportCorrupt(key);
        return {};
    }
    if (lengths.front() != static_cast<char>(ArrayType::String)) {
        Log::error(key + " is not a string array");
        return {};
    }

    List<QString> values;
    qsizetype at = separator + 1;
    for (const uchar length : lengths.mid(1)) {
        if (at + length > stored.size()) {
            reportCorrupt(key);
            return {};
        }
        values.push_back(stored.mid(at, length));
        at += length;
    }
    return values;
}
