// What the tests of records and models share.
#pragma once

#include "backend/SocialImpl.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "platform/desktop/AnalyticsJournal.h"
#include "tests/support/PlayerTest.h"

inline Dict table(const QString& json)
{
    return Value::fromJson(json.toUtf8()).value().asDict();
}

/// `base` with the entries of `changes`.
inline Dict changed(const Dict& base, const Dict& changes)
{
    const Dict result = base.copy();
    for (const auto& [key, value] : changes)
        result.set(key, value);
    return result;
}

/// The named events that reached the analytics services, as "singular sign_in". Of the stream, the action's name.
inline QStringList analyticsEvents()
{
    QStringList events;
    for (const Dict& line : AnalyticsJournal::read()) {
        if (line["sink"] == "kinesis")
            events.append("kinesis " + line["data"]["action_name"].text());
        else if (line["call"] == "event" || line["call"] == "purchase")
            events.append(line["sink"].text() + ' ' + line["name"].text());
    }
    return events;
}

/// The engine with player data in the local store, but no scene. The server clock stands at 1,800,000,000.
class RecordTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        storage.Init(table(R"({"time": 1800000000, "levelMultiplier": 1, "chipsLevelMultiplier": 1, "mobile_data": {},
                               "user": {"id": "12345678"}, "score": {"coins": 1000, "chips": 10, "level": 1}})"));
    }

    Storage& storage = Storage::GetInstance();
};

/// The whole app, for the models that talk to the backend. The test calls `signIn`.
class ModelTest : public PlayerTest {
protected:
    void signIn() { playerId = signInAsGuest(*this); }
    static SocialImpl& backend() { return SocialEngine::backend(); }

    Storage& storage = Storage::GetInstance();
};
