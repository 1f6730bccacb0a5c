// The tutorial's steps, and which of them the player has behind them.
#include "sandbox/http/Login.h"

namespace sandbox {
namespace {

void describeTutorial(Call& call)
{
    const Json& steps = call.fixture("tutorial").at("steps");
    const Json& saved = call.player().state("tutorial");
    Json finished = Json::array();
    for (const Json& step : steps) {
        // A step that is due and unfinished holds every offer back, so one whose level is reached counts as done.
        if (step.at("trigger_level") <= call.player().level || saved.contains(step.at("step_id").dump()))
            finished.push_back(step.at("step_id"));
    }
    call.reply["is_novice"] = true;
    call.reply["user_experience"] = {{"setting", steps}, {"step_ids", finished}};
}

void saveStep(Call& call)
{
    const qint64 id = call.number("step_id");
    const Json& steps = call.fixture("tutorial").at("steps");
    if (std::none_of(steps.begin(), steps.end(), [id](const Json& step) { return step.at("step_id") == id; }))
        throw Refusal("no such step");
    call.player().state("tutorial")[std::to_string(id)] = call.now();
    call.reply["step_id"] = id;
}

const LoginBlock tutorial("tutorial", {.reply = describeTutorial});
const Action save("save_user_experience", saveStep);

} // namespace
} // namespace sandbox
