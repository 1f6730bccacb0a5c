// A game's bet steps, as the game servers announce them.
#pragma once

#include "backend/records/BetVO.h"
#include "engine/base/List.h"
#include "smartfox/Data.h"

#include <optional>

namespace BetSteps {

/// Those under "betConfig", in the server's order.
List<BetVO> read(const smartfox::Object& reply);
/// The step nearest to `bet`, and the higher one on a tie. Nothing when there are no steps.
std::optional<BetVO> nearest(const List<BetVO>& steps, double bet);

} // namespace BetSteps
