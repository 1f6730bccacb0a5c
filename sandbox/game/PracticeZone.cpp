// A zone without rules, for trying a client of the protocol: any name may log in, and every command is echoed.
#include "sandbox/frame/Fixtures.h"
#include "sandbox/game/Zone.h"

namespace sandbox {
namespace {

class PracticeZone : public Zone {
public:
    explicit PracticeZone(const ZoneSetup& setup) : Zone(setup)
    {
        for (const Json& room : sandbox().fixtures().get("practice_zone").at("rooms"))
            createRoom({.name = room.at("name").get<QString>(), .maxUsers = room.at("max_users")});
    }

private:
    void onRequest(const Request& request) override { request.reply(request.params); }
};

const ZoneNamed<PracticeZone> practice("Practice");

} // namespace
} // namespace sandbox
