// The fixtures that tests of the running engine derive from. A QML warning, a logged exception or a missing text key
// fails the test, unless it was announced with `expectProblem`.
#pragma once

#include "tools/harness/Journey.h"

#include <gmock/gmock.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const Value& value, std::ostream* out);

template <class Harness> class HarnessTest : public testing::Test, public Harness {
protected:
    void TearDown() override
    {
        this->stop();
        for (const QString& problem : this->problems())
            ADD_FAILURE() << problem.toStdString();
    }
};

/// The engine, running with an empty scene.
class StageTest : public HarnessTest<Stage> {
protected:
    void SetUp() override { start(); }
};

/// The whole app against a sandbox. The test calls `launch`.
using JourneyTest = HarnessTest<Journey>;
