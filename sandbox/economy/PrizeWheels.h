// What tests may decide about the prize wheels.
#pragma once

#include <QtGlobal>

#include <optional>

namespace sandbox {

class Sandbox;

/// `sandbox.service<WheelPrizes>().fixed = 5000;` makes every wheel land on 5,000 until it is reset.
class WheelPrizes {
public:
    explicit WheelPrizes(Sandbox&) {}

    std::optional<qint64> fixed;
};

} // namespace sandbox
