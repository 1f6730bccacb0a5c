// A player's e-mail address and phone number, their verification and their bonuses. The sandbox sends no messages:
// the code that it expects is the one in its fixture.
#include "sandbox/economy/Loyalty.h"
#include "sandbox/http/Login.h"

#include <QRegularExpression>

namespace sandbox {
namespace {

// Kept in the player's state and sent to the app as numbers, so the order of the names is part of
// both formats.
enum BonusState { NotEarned, Earned, Collected };
enum CodeError { WrongCode = 1, TwoAttemptsLeft, Blocked };

/// In the form of the login reply's "user_info".
Json& infoOf(Player& player)
{
    return player.state("contact");
}

/// "email" or "telephone".
std::string kindOf(const Call& call, const QString& parameter)
{
    // The result is the prefix of keys such as "telephone_is_verified". Only the number itself is
    // kept under "phone", which verify() allows for.
    const QString kind = call.text(parameter) == "phone" ? "telephone" : call.text(parameter);
    if (kind != "email" && kind != "telephone")
        throw Refusal("unknown " + parameter);
    return kind.toStdString();
}

void startContact(Sandbox&, Player& player)
{
    infoOf(player) = {{"email", ""},
                      {"phone", ""},
                      {"email_is_verified", false},
                      {"telephone_is_verified", false},
                      {"email_is_collected", NotEarned},
                      {"telephone_is_collected", NotEarned},
                      {"send_sms_flag", true},
                      {"is_allow_send_message", 0}};
}

void describeContact(Call& call)
{
    Json& info = call.reply["user_info"];
    // Merged, not assigned, because the questions block puts its own keys into the same
    // "user_info".
    info.update(infoOf(call.player()));
    for (const char* key : {"email_verified_coins", "loyalty_level_buff_duration_time"})
        info[key] = call.fixture("profile").at(key);
}

void submit(Call& call)
{
    static const QRegularExpression address(R"(\A[^@\s]+@[^@\s]+\.[^@\s]+\z)");
    static const QRegularExpression number(R"(\A\+?[0-9 ()-]{7,20}\z)");
    const std::string kind = kindOf(call, "type");
    if ((kind == "email" ? address : number).match(call.text("value")).hasMatch()) {
        // Only parked here; the contact data changes when verify() accepts the code. A new value
        // leaves "attempts_left" and "blocked_until" alone, so submitting again does not restart
        // the count.
        call.player().state("verification")[kind]["value"] = call.text("value");
        return;
    }
    const char* complaint = kind == "email" ? "That is not an e-mail address." : "That is not a phone number.";
    call.reply.update({{"status", "error"}, {"error_code", "invalid_value"}, {"msg", complaint}});
}

/// Not a `Refusal`, which would also undo the count of attempts.
void turnCodeDown(Call& call, Json& pending)
{
    const Json& rules = call.fixture("profile").at("verification");
    call.reply.update({{"status", "error"}, {"error_code", "invalid_code"}});
    // While a block runs, nothing is counted and the block is not extended; the reply only tells
    // how long it still lasts.
    if (pending.value<qint64>("blocked_until", 0) <= call.now()) {
        // With "attempts" at 3, the first wrong code leaves 2 and answers TwoAttemptsLeft, the
        // second leaves 1 and answers WrongCode, and the third leaves 0 and starts the block.
        const int left = pending.value("attempts_left", rules.at("attempts").get<int>()) - 1;
        if (left > 0) {
            pending["attempts_left"] = left;
            call.reply["error_code_num"] = left == 2 ? TwoAttemptsLeft : WrongCode;
            return;
        }
        // Without the key, counting starts from the full number again once the block has ended.
        pending.erase("attempts_left");
        pending["blocked_until"] = call.now() + 60 * rules.at("block_minutes").get<qint64>();
    }
    call.reply["error_code_num"] = Blocked;
    // In minutes with a fraction: 90 seconds left are sent as 1.5.
    call.reply["block_timers"] = double(pending.at("blocked_until").get<qint64>() - call.now()) / 60;
}

void verify(Call& call)
{
    const std::string kind = kindOf(call, "verify_type");
    Json& pending = call.player().state("verification")[kind];
    if (!pending.contains("value"))
        throw Refusal("nothing to verify");
    const bool isRight = call.text("value") == toText(call.fixture("profile").at("verification").at("code"));
    // A right code is turned down too while a block runs.
    if (!isRight || pending.value<qint64>("blocked_until", 0) > call.now())
        return turnCodeDown(call, pending);

    Json& info = infoOf(call.player());
    // Empties the pending entry as it takes the value, so the count and any old block go with it
    // and a second call finds nothing to verify.
    info[kind == "email" ? "email" : "phone"] = std::exchange(pending, Json::object()).at("value");
    call.reply[kind + "_is_verified"] = info[kind + "_is_verified"] = true;
    Json& bonus = info[kind + "_is_collected"];
    // A bonus already collected stays so when a new address is verified; otherwise each change of
    // address would pay again.
    call.reply[kind + "_is_collected"] = bonus = bonus == Collected ? Collected : Earned;
}

void collectBonus(Call& call)
{
    const std::string kind = kindOf(call, "collect_type");
    Player& player = call.player();
    // Marks the bonus as collected before looking at what it was, and counts on the `Refusal` to
    // undo that. Both NotEarned and Collected are refused.
    if (std::exchange(infoOf(player)[kind + "_is_collected"], Collected) != Earned)
        throw Refusal("nothing to collect");

    const Json& rules = call.fixture("profile");
    call.reply[kind + "_is_collected"] = Collected;
    if (kind == "email") {
        player.coins += rules.at("email_verified_coins").get<qint64>();
        call.reply.update({{"bonus", rules.at("email_verified_coins")}, {"coins", player.coins}});
    } else {
        raiseLoyaltyFor(call.sandbox, player, rules.at("loyalty_level_buff_duration_time"));
        call.reply.update(loyaltyStanding(call.sandbox, player));
    }
}

void allowMessages(Call& call)
{
    call.reply["is_allow_send_message"] = infoOf(call.player())["is_allow_send_message"] =
        int(call.number("value") != 0);
}

const LoginBlock contact("contact", {.newPlayer = startContact, .reply = describeContact});
const Action email("save_user_info", {"type", "email"}, submit);
const Action telephone("save_user_info", {"type", "telephone"}, submit);
// "type" already selects the action here, so the kind comes in "verify_type", and for a bonus in
// "collect_type".
const Action code("save_user_info", {"type", "verify_code"}, verify);
const Action bonus("save_user_info", {"type", "collect"}, collectBonus);
const Action messages("save_user_info", {"type", "is_allow_send_message"}, allowMessages);

} // namespace
} // namespace sandbox
