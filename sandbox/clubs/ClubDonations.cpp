// Donations: a member gives coins in steps of the club's base, a few times in each 24 hours, and the club's total
// raises its level.
#include "sandbox/clubs/ClubZone.h"
#include "sandbox/frame/Calendar.h"
#include "sandbox/frame/Fixtures.h"

namespace sandbox::clubs {

namespace {

constexpr qint64 k_MsPerSecond = 1000;
// Scales the cost in `donate` and is told to the client in the same variables, so both reckon with
// one value.
constexpr double k_Multiplier = 1.0;

} // namespace

// The count is kept with the player, not the club, so changing clubs does not bring donations
// back. Nothing is stored here: an expired period only reads as empty until `donate` writes a new
// one.
ClubZone::DonationPeriod ClubZone::donationPeriod(const Player& player, const Json& club) const
{
    const Json& kept = player.state("clubs").value("donations", Json::object());
    DonationPeriod period;
    period.start = kept.value("start", qint64(0));
    period.made = kept.value("made", 0);
    // The period is the 24 hours from its first donation; after it every donation is back.
    if (period.made > 0 && sandbox().now() >= period.start + kSecondsPerDay)
        period = {};
    // With 3 allowed and 2 made, 1 is left. It can fall below 0 if the player gave more under a
    // club with a higher limit, so callers test for more than 0.
    period.left = club.at("max_donation_times_24_hours").get<int>() - period.made;
    return period;
}

Object ClubZone::donationVariables(const Player& player, const DonationPeriod& period)
{
    // The time stays empty while donations are left, and names the end of the period once they are
    // used up.
    Object variables{{"multiplier", k_Multiplier},
                     {"today_donation", period.made},
                     {"soft_money", double(player.coins)},
                     {"next_donation_time", period.left > 0 ? QString() : dateText(period.start + kSecondsPerDay)}};
    return variables;
}

void ClubZone::donate(const Request& request)
{
    const qint64 clubId = clubIdOf(request);
    const int steps = request.params.getInt("donation");
    Object donor;
    Object club;
    std::vector<Json> posted;
    qint64 coins = 0;
    qint64 backAt = 0;
    // The changes and the values to send are worked out inside, and sending waits until the
    // attempt has succeeded. A refusal therefore changes no variables in the room.
    if (!attempt(request, {}, [&] {
            Json* entry = m_book.find(clubId);
            if (!entry)
                throw Refusal("clubNotExist");
            Json* member = m_book.memberOf(*entry, request.user.name());
            if (!member)
                throw Refusal("clubNotMember");
            Player& player = sandbox().players().edit(request.user.name());
            DonationPeriod period = donationPeriod(player, *entry);
            if (steps < 1 || steps > period.left)
                throw Refusal("clubDonationLimit");
            // With a base of 1000, 3 steps cost 3000. A fraction would be dropped by the
            // conversion.
            const qint64 cost = qint64(entry->at("donation_base_coins").get<double>() * k_Multiplier * steps);
            if (!player.spendCoins(cost))
                throw Refusal("notEnoughCoins");
            // Only the first donation sets the start, so later ones do not push the end of the 24
            // hours back.
            if (period.made == 0)
                period.start = sandbox().now();
            period.made += steps;
            period.left -= steps;
            player.state("clubs")["donations"] = {{"start", period.start}, {"made", period.made}};

            (*member)["donation"] = member->at("donation").get<qint64>() + cost;
            (*member)["today_donation"] = period.made;
            (*entry)["donation"] = entry->at("donation").get<qint64>() + cost;
            const Person self{request.user.name(), member->at("name"), member->at("level"), false};
            m_book.post(clubId, Notice::Donate, self, {{"donate_times", QString::number(steps)}});
            // Kept because `levelUp` may raise several levels at once. One notice then gives the
            // final level.
            const int levelBefore = entry->at("level");
            m_book.levelUp(*entry);
            if (entry->at("level").get<int>() > levelBefore) {
                m_book.post(clubId, Notice::ClubLevelUp, self,
                            {{"level", QString::number(entry->at("level").get<int>())},
                             {"max_members", QString::number(m_book.maxMembers(*entry))}});
            }
            // The number follows the posts above: the donation, and the new level if there is one.
            posted = messagesSince(clubId, entry->at("level").get<int>() > levelBefore ? 2 : 1);

            coins = player.coins;
            backAt = period.start + kSecondsPerDay;
            donor = donationVariables(player, period);
            donor.put("donation", member->at("donation").get<double>());
            club = {{"donation", entry->at("donation").get<double>()},
                    {"level", entry->at("level").get<int>()},
                    {"max_members", m_book.maxMembers(*entry)}};
        }))
        return;
    request.user.setVariables(donor);
    request.room->setVariables(club);
    request.reply({{"result", true}, {"balance", double(coins)}});
    pushMessages(*request.room, posted);
    // True only for the first donation of a period, so one timer is set for it. A first gift of 2
    // makes the count 2; another of 1 makes it 3, which differs from 1.
    if (donor.getInt("today_donation") == steps)
        bringDonationsBack(*request.room, request.user.name(), backAt);
}

void ClubZone::bringDonationsBack(Room& room, const QString& userId, qint64 at)
{
    // `at` is in seconds and the timer takes milliseconds. A time already past gives 0, not a
    // negative delay.
    const qint64 delayMs = std::max<qint64>(0, at * k_MsPerSecond - sandbox().nowMs());
    room.timers().after(delayMs, [this, &room, userId] {
        // Looked up again by id, as the user may have gone or changed rooms during the wait.
        User* user = findUser(userId);
        if (!user || user->room() != &room)
            return;
        Object variables;
        sandbox().players().transaction([&] {
            const Json* club = m_book.find(ClubBook::idOfRoom(room.name()));
            if (!club)
                return;
            const Player player = sandbox().players().get(userId);
            variables = donationVariables(player, donationPeriod(player, *club));
        });
        // Stays empty when the club has closed, since the `return` above leaves only the inner
        // function.
        if (!variables.isEmpty())
            user->setVariables(variables);
    });
}

} // namespace sandbox::clubs
