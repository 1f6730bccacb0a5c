/*
 * Checks the value types against their exact wire bytes and JSON text, then the rules around them:
 * what JSON parsing produces, which conversions the typed getters allow, and which sizes the
 * encoder refuses. Values go through encode() and decode() wrapped in an Object, as the codec's
 * top level is an object.
 */
#include "smartfox/Codec.h"
#include "tests/smartfox/WatchedClient.h"

#include <gmock/gmock.h>

namespace smartfox {
namespace {

TEST(SmartFoxData, EveryTypeHasItsBytesAndItsJson)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it shows that 64-bit integers
    // never pass through one.
    const struct {
        Data value;
        const char* hex;
        const char* json;
    } cases[] = {
        {{}, "00", "null"},
        {true, "0101", "true"},
        {qint8(-2), "02fe", "-2"},
        {qint16(-2), "03fffe", "-2"},
        {258, "0400000102", "258"},
        {qint64(9007199254740993), "050020000000000001", "9007199254740993"},
        {0.1f, "063dcccccd", "0.1"},
        {1.5, "073ff8000000000000", "1.5"},
        {"é\"", "080003c3a922", R"("é\"")"},
        {QString(QChar(0xfeff)), "080003efbbbf", "\"\uFEFF\""},
        {std::vector{true, false}, "0900020100", "[true,false]"},
        {QByteArray("\x01\x02"), "0a000000020102", "[1,2]"},
        {std::vector<qint16>{1}, "0b00010001", "[1]"},
        {std::vector{1}, "0c000100000001", "[1]"},
        {std::vector<qint64>{1}, "0d00010000000000000001", "[1]"},
        {std::vector{1.5f}, "0e00013fc00000", "[1.5]"},
        {std::vector{1.5}, "0f00013ff8000000000000", "[1.5]"},
        {QStringList{"a", ""}, "1000020001610000", R"(["a",""])"},
        {Array{1, "a"}, "110002040000000108000161", R"([1,"a"])"},
        {Object{{"b", true}, {"a", {}}}, "120002000162010100016100", R"({"b":true,"a":null})"},
        {Data::text("a"), "140000000161", R"("a")"},
    };
    for (const auto& [value, hex, json] : cases) {
        // The prefix is an object (0x12) with one entry (0001) whose key is one byte long (0001),
        // "v" (76); the value's own bytes follow.
        const QByteArray bytes = QByteArray::fromHex(QByteArray("120001000176") + hex);
        EXPECT_EQ(encode({{"v", value}}).toHex().toStdString(), bytes.toHex().toStdString());
        EXPECT_EQ(decode(bytes).get("v"), value);
        EXPECT_EQ(value.toJson(), json);
    }
}

TEST(SmartFoxData, JsonListsBecomeArraysAndNumbersKeepTheirKind)
{
    const Object object = Object::fromJson(R"({"list": [1, 2], "big": 5000000000, "real": 2.0})");

    EXPECT_EQ(object, (Object{{"list", Array{1, 2}}, {"big", qint64(5000000000)}, {"real", 2.0}}));
    // The parsed list is a general Array even though it holds only integers, and the getter does
    // not convert it.
    EXPECT_THROW(object.getIntArray("list"), DataError);
    EXPECT_THROW(Object::fromJson("[1]"), DataError);
    EXPECT_THROW(Object::fromJson("{"), DataError);
    // 500 nested lists must end in an error rather than exhaust the stack.
    EXPECT_THROW(Data::fromJson(QString(500, '[') + QString(500, ']')), DataError);
}

TEST(SmartFoxData, ReadersWidenNumbersButNeverGuess)
{
    const Object object{{"short", qint16(3)}, {"big", qint64(1) << 40}, {"real", 1.5}, {"null", {}}};

    EXPECT_EQ(object.getLong("short"), 3);
    EXPECT_EQ(object.getDouble("short"), 3.0);
    EXPECT_EQ(object.getInt("null", 7), 7);
    EXPECT_EQ(object.getInt("absent", 7), 7);
    // 2^40 does not fit an int, and 1.5 would lose its fraction. The message has to name the key.
    for (const char* key : {"big", "real", "null", "absent"})
        EXPECT_THAT([&] { object.getInt(key); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(key)));
    // A fallback stands in for a null or absent value, not for one of the wrong type.
    EXPECT_THROW(object.getString("real", "fallback"), DataError);
}

TEST(SmartFoxData, WhatTheWireCannotCountIsRefusedAndNotCutShort)
{
    // Strings and arrays have a 16-bit count, so 65535 is the largest and 65536 would wrap to 0.
    // Text has a 32-bit length and takes 70000.
    EXPECT_THROW(encode({{"v", QString(65536, 'x')}}), ProtocolError);
    EXPECT_THROW(encode({{"v", Array(65536)}}), ProtocolError);

    const Object largest{{"string", QString(65535, 'x')}, {"text", Data::text(QString(70000, 'x'))}};
    EXPECT_TRUE(decode(encode(largest)) == largest);
}

} // namespace
} // namespace smartfox
