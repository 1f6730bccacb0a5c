/*
 * Implements a dynamic value and the tables and lists it can hold. `Dict` and `Array` are handles
 * to shared storage, which is why their mutators are const and a change shows through every copy.
 * Number and boolean conversions start from the text form, except that a stored integer is read
 * directly as an integer. The `try` forms give nothing on failure, and their throwing counterparts
 * pass that result through `required`.
 */
#include "engine/base/Value.h"

#include "engine/base/Error.h"

#include <charconv>

namespace {

// A linear search in insertion order; gives the end iterator when the key is absent.
template <class Entries> auto entryOf(Entries& entries, const QString& key)
{
    return std::ranges::find(entries, key, &Dict::Entry::key);
}

/// The shortest digits that read back as `number`, with an exponent only when it is very large or very small.
template <class Real> QString realText(Real number)
{
    // `parsed` refuses this word and the infinities, so such a value has a text but does not
    // convert back to a number.
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print as "-0".
    if (number == 0)
        return "0";
    const Real magnitude = std::abs(number);
    // 0.0001 stays plain, while 0.00001 becomes "1E-05" and 1e15 becomes "1E+15". The limits are
    // cast to `Real` because the float nearest 0.0001 is slightly below the double.
    const bool plain = magnitude >= Real(1e-4) && magnitude < Real(1e15);
    // Within these limits both formats fit easily, so the result of `to_chars` is used without an
    // error check.
    std::array<char, 48> digits;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const char* end = std::to_chars(digits.begin(), digits.end(), number, format).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data()).toUpper();
}

template <class Number> std::optional<Number> parsed(const QString& text)
{
    // A character outside Latin-1 turns into a question mark, which then fails to parse.
    QByteArray digits = text.trimmed().toLatin1();
    // `from_chars` accepts a minus sign but no plus.
    if (digits.startsWith('+'))
        digits.remove(0, 1);
    // Commas count as digit grouping: "1,234.5" gives 1234.5, and "1,5" gives 15. In an integer a
    // comma makes the parse fail.
    if constexpr (std::floating_point<Number>)
        digits.replace(',', "");
    Number number{};
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
    // The whole text must be used up: as an integer, "1.5" stops at the point and gives nothing.
    // Empty text and overflow arrive as an error code.
    if (error != std::errc() || end != digits.cend() || !std::isfinite(static_cast<double>(number)))
        return {};
    return number;
}

} // namespace

Dict::Dict() : m_entries(std::make_shared<std::vector<Entry>>()) {}

Dict::Dict(std::initializer_list<Entry> entries) : Dict()
{
    // Through `set`, so a repeated key keeps its first position and takes the last value.
    for (const auto& [key, value] : entries)
        set(key, value);
}

bool Dict::contains(const QString& key) const
{
    return entryOf(*m_entries, key) != m_entries->end();
}

const Value Dict::operator[](const QString& key) const
{
    const std::optional<Value> value = find(key);
    if (!value)
        throw Error("The key \"" + key + "\" is not in the table");
    return *value;
}

Value Dict::get(const QString& key) const
{
    return find(key).value_or(Value());
}

std::optional<Value> Dict::find(const QString& key) const
{
    const auto entry = entryOf(*m_entries, key);
    return entry == m_entries->end() ? std::nullopt : std::optional(entry->value);
}

void Dict::set(const QString& key, Value value) const
{
    // An existing key keeps its place in the order; only a new one goes to the end.
    const auto entry = entryOf(*m_entries, key);
    if (entry == m_entries->end())
        m_entries->push_back({key, std::move(value)});
    else
        entry->value = std::move(value);
}

void Dict::add(const QString& key, Value value) const
{
    // Checked before the insertion, so a throw leaves the table as it was. Equality relies on keys
    // being unique.
    if (contains(key))
        throw Error("The key \"" + key + "\" is in the table already");
    m_entries->push_back({key, std::move(value)});
}

bool Dict::remove(const QString& key) const
{
    const auto entry = entryOf(*m_entries, key);
    if (entry == m_entries->end())
        return false;
    m_entries->erase(entry);
    return true;
}

void Dict::clear() const
{
    m_entries->clear();
}

int Dict::count() const
{
    return static_cast<int>(m_entries->size());
}

List<QString> Dict::keys() const
{
    List<QString> keys;
    for (const Entry& entry : *m_entries)
        keys.push_back(entry.key);
    return keys;
}

const Dict::Entry* Dict::begin() const
{
    return m_entries->data();
}

const Dict::Entry* Dict::end() const
{
    return begin() + count();
}

Dict Dict::copy() const
{
    Dict copy;
    *copy.m_entries = *m_entries;
    return copy;
}

Array::Array() : m_items(std::make_shared<List<Value>>()) {}

Array::Array(std::initializer_list<Value> items) : m_items(std::make_shared<List<Value>>(items)) {}

const Value Array::operator[](int index) const
{
    // The bounds check is that of `List`, here and in `set` and `removeAt`.
    return (*m_items)[index];
}

void Array::set(int index, Value value) const
{
    (*m_items)[index] = std::move(value);
}

void Array::add(Value value) const
{
    m_items->push_back(std::move(value));
}

void Array::removeAt(int index) const
{
    m_items->removeAt(index);
}

void Array::clear() const
{
    m_items->clear();
}

int Array::count() const
{
    return m_items->count();
}

const Value* Array::begin() const
{
    // Points into the shared storage, so adding or removing through any copy of the handle can
    // invalidate it.
    return m_items->data();
}

const Value* Array::end() const
{
    return begin() + count();
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&m_data))
        return *text;
    if (const auto* integer = std::get_if<qint64>(&m_data))
        return QString::number(*integer);
    if (const auto* flag = std::get_if<bool>(&m_data))
        return *flag ? "True" : "False";
    // Float and double are formatted apart: a float 0.1 gives "0.1", but widened to double it
    // would show the digits of its rounding error.
    if (const auto* single = std::get_if<float>(&m_data))
        return realText(*single);
    if (const auto* real = std::get_if<double>(&m_data))
        return realText(*real);
    // Null and records have empty text, so the number and boolean conversions fail for them.
    return isDict() || isArray() ? QString::fromUtf8(toJson()) : QString();
}

template <class T> T Value::required(const std::optional<T>& parsed, const char* wanted) const
{
    if (!parsed)
        throwWrongKind(wanted);
    return *parsed;
}

int Value::toInt() const
{
    return required(tryInt(), "a 32-bit integer");
}

qint64 Value::toLong() const
{
    return required(tryLong(), "an integer");
}

float Value::toFloat() const
{
    return required(tryFloat(), "a number");
}

double Value::toDouble() const
{
    return required(tryDouble(), "a number");
}

bool Value::toBool() const
{
    return required(tryBool(), "a boolean");
}

Dict Value::asDict() const
{
    return required(tryDict(), "a table");
}

Array Value::asArray() const
{
    return required(tryArray(), "a list");
}

std::optional<int> Value::tryInt() const
{
    const std::optional<qint64> number = tryLong();
    // 3000000000 is a valid `qint64` but does not fit an `int`, so it gives nothing instead of
    // wrapping.
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<qint64> Value::tryLong() const
{
    // A real goes through its text: 3.0 prints as "3" and reads as 3, while 1e15 prints as "1E+15"
    // and gives nothing.
    return isInteger() ? std::get<qint64>(m_data) : parsed<qint64>(text());
}

std::optional<float> Value::tryFloat() const
{
    return parsed<float>(text());
}

std::optional<double> Value::tryDouble() const
{
    return parsed<double>(text());
}

std::optional<bool> Value::tryBool() const
{
    // Surrounding spaces are ignored too, so " TRUE " counts as true.
    const QString word = text().trimmed().toLower();
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<Dict> Value::tryDict() const
{
    return isDict() ? std::optional(std::get<Dict>(m_data)) : std::nullopt;
}

std::optional<Array> Value::tryArray() const
{
    return isArray() ? std::optional(std::get<Array>(m_data)) : std::nullopt;
}

Value Value::get(const QString& key) const
{
    // Null for anything but a table as well, which lets a chain of `get` calls run past a missing
    // step.
    return isDict() ? std::get<Dict>(m_data).get(key) : Value();
}

bool Value::operator==(const Value& other) const
{
    const auto equal = [&other]<class T>(const T& mine) {
        const T& theirs = std::get<T>(other.m_data);
        if constexpr (std::same_as<T, Dict>) {
            // `find` gives an empty optional for a missing key, which differs from a key that
            // holds null. With equal counts and unique keys, one direction is enough, and the
            // order of entries does not matter.
            const auto isShared = [&](const Dict::Entry& entry) { return theirs.find(entry.key) == entry.value; };
            return mine.count() == theirs.count() && std::ranges::all_of(mine, isShared);
        } else if constexpr (std::same_as<T, Array>) {
            // Unlike tables, lists must agree in order.
            return std::ranges::equal(mine, theirs);
        } else {
            return mine == theirs;
        }
    };
    // The kinds are compared first, since `std::get` above would throw on a mismatch. So integer 1
    // and real 1.0 are unequal, and so are a float and a double.
    return m_data.index() == other.m_data.index() && std::visit(equal, m_data);
}

const std::any* Value::heldRecord() const
{
    const auto* record = std::get_if<std::shared_ptr<std::any>>(&m_data);
    // `std::any_cast` on a null pointer gives null, so `holds` and `as` need no separate test of
    // the kind.
    return record ? record->get() : nullptr;
}

// The content stays out of the message: it may be a credential.
void Value::throwWrongKind(const char* wanted) const
{
    // Indexed by the position in the variant, so it must follow the order of alternatives in
    // `m_data`; float and double share one name.
    static constexpr const char* k_Kinds[] = {"null",   "a boolean", "an integer", "a real",  "a real",
                                              "a text", "a table",   "a list",     "a record"};
    throw Error(QString("Expected %1, found %2").arg(wanted, k_Kinds[m_data.index()]));
}
