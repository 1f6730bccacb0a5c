/*
 * Checks how Value parses, shares, compares and converts data, and which API addresses Config
 * accepts. Values made from JSON or directly are read through typed accessors, which either throw
 * or return an empty result when the content does not fit.
 */
#include "engine/app/Config.h"
#include "tests/support/Fixtures.h"

TEST(ValueTest, TablesAreSharedAndKeepTheirOrder)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must not pass
    // through one.
    const Value data = *Value::fromJson(R"({"z":1,"user":{"coins":9007199254740993,"club":null},"a":[1.5,true]})");
    // The Dict shares its table with `data`, so the change below shows in data's JSON.
    const Dict user = data["user"].asDict();
    user.set("coins", user["coins"].toLong() + 1);
    data["a"].asArray().add("é");
    EXPECT_EQ(data.toJson(), R"({"z":1,"user":{"coins":9007199254740994,"club":null},"a":[1.5,true,"é"]})");

    // A null member exists, while a missing one is empty from find(), throws from [] and is null
    // from get(), which can be chained.
    EXPECT_TRUE(user["club"].isNull());
    EXPECT_FALSE(user.find("name"));
    EXPECT_THROW(user["name"], Error);
    EXPECT_TRUE(data.get("none").get("deeper").isNull());
}

TEST(ValueTest, HasOneTextForm)
{
    const std::pair<Value, QString> cases[] = {{true, "True"}, {1.0, "1"},      {0.1f, "0.1"},   {-2.5, "-2.5"},
                                               {{}, ""},       {1e20, "1E+20"}, {1e6, "1000000"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value.text(), text);
    // Both have the text "1", but the kinds differ and so do the values.
    EXPECT_NE(Value(1), Value(1.0));
}

TEST(ValueTest, ReadsThroughTheTextForm)
{
    EXPECT_EQ(Value(" 12 ").toInt(), 12);
    EXPECT_EQ(Value(12.0).toInt(), 12);
    EXPECT_EQ(Value("0.1").toFloat(), 0.1f);
    EXPECT_TRUE(Value("TRUE").toBool());
    // 1 << 31 is 2147483648, one more than an int can hold.
    for (const Value& bad : {Value(), Value(1.5), Value("12x"), Value(qint64(1) << 31), Value(true), Value(Dict())})
        EXPECT_FALSE(bad.tryInt()) << bad.text().toStdString();
    EXPECT_THROW(Value(1).toBool(), Error);
    EXPECT_THROW(Value::record(QPoint()).as<QSize>(), Error);
}

TEST(ValueTest, RefusesWhatIsNotJson)
{
    // The byte 0xff is not valid UTF-8, and the deep nesting must be refused without exhausting
    // the stack.
    for (const QByteArray& text : {QByteArray(), QByteArray("{\"a\":"), QByteArray("1 2"), QByteArray("\"\xff\""),
                                   QByteArray(100'000, '[') + QByteArray(100'000, ']')})
        EXPECT_FALSE(Value::fromJson(text)) << text.left(10).toStdString();
}

TEST(ConfigTest, PlainHttpIsForThisMachineOnly)
{
    Config config;
    for (const char* url : {"https://example.com/api", "http://127.0.0.1:80/", "http://[::1]/", "http://localhost"})
        EXPECT_NO_THROW(config.setApiUrl(url)) << url;
    // The last address accepted, with the missing slash added.
    EXPECT_EQ(config.apiUrl, "http://localhost/");
    // The second host merely begins like the loopback address, and in the third "localhost" is a
    // user name before the @.
    for (const char* url :
         {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/", "file:///etc", ""})
        EXPECT_THROW(config.setApiUrl(url), Error) << url;
}
