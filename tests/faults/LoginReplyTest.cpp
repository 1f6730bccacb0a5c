// Each key of the login reply in turn is removed, made null or given a wrong type: the player gets the lobby, a
// dialog or a line in the log, and once the reply is whole again, the lobby.
#include "core/storage/Storage.h"
#include "tests/faults/Mutations.h"
#include "tests/faults/Recovery.h"
#include "tests/support/PlayerTest.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr double k_Patience = 120;

class BrokenLoginReply : public PlayerTest, public testing::WithParamInterface<Mutation> {};

TEST_P(BrokenLoginReply, EndsInTheLobbyADialogOrALogLine)
{
    std::vector<std::string> keys;
    sandbox().traffic().rewriteReplies("guest_connect.php", [&](Json& reply) {
        if (keys.empty())
            for (const auto& [key, value] : reply.items())
                keys.push_back(key);
    });
    signInAsGuest(*this);
    ASSERT_GT(keys.size(), 10u);

    std::string broken;
    sandbox().traffic().rewriteReplies("guest_connect.php", [&](Json& reply) {
        if (reply.contains(broken))
            mutate(reply, broken, GetParam());
    });
    for (const std::string& key : keys) {
        SCOPED_TRACE("the key " + key);
        broken = key;
        const size_t logStart = log().size();
        // Coming back after five minutes signs in anew.
        away(330);
        const auto hasPopup = [] { return PopupManager::GetInstance() && PopupManager::GetInstance()->HasPopup(); };
        try {
            waitUntil(
                "the lobby or a dialog", [&] { return hasPopup() || find("Lobby"); }, k_Patience);
        } catch (const std::exception&) {
        }
        bool isLogged = false;
        for (size_t i = logStart; i < log().size(); ++i) {
            const Log::Entry& entry = log()[i];
            isLogged |= entry.level != Log::Level::Message;
            // The engine logs what the reply's reader threw, and the sign-in takes it as a failed transfer.
            if (entry.level == Log::Level::Exception)
                expectProblem(entry.text);
        }
        EXPECT_TRUE(hasPopup() || find("Lobby") || isLogged) << "Nothing said why. On the screen:\n"
                                                             << tree().toStdString();
        broken.clear();
        recover(*this, 2);
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenLoginReply,
                         testing::Values(Mutation::Removed, Mutation::Null, Mutation::WrongType),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
