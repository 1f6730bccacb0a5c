/*
 * Fills an invite model with made-up friends through the same event that delivers a friend list,
 * then times one prefix search for each letter and keeps the slowest.
 */
#include "tools/bench/FriendSearch.h"

#include "clubs/friends/InviteModel.h"
#include "core/events/FriendEvents.h"

#include <QElapsedTimer>

namespace bench {

std::optional<double> slowestFriendSearchMs()
{
    constexpr int k_Friends = 2000;
    const QStringList first{"Ana", "Bruno", "Carla", "Diego", "Elena", "Fabio", "Gina", "Hugo", "Iris", "Joao"};
    const QStringList last{"Silva", "Souza", "Costa", "Lima", "Rocha", "Alves", "Nunes", "Ramos"};
    Array entries;
    for (int i = 0; i < k_Friends; ++i) {
        // The number in the middle keeps names distinct, since the two lists alone repeat after 40
        // friends.
        const QString name = QString("%1%2 %3").arg(first[i % first.size()]).arg(i).arg(last[i % last.size()]);
        const QString id = QString::number(100000 + i);
        entries.add(Dict{{"id", id}, {"name", name}, {"picture", Dict{{"data", Dict{{"url", "https://p/" + id}}}}}});
    }
    // The model has to exist before the event is raised, or nothing would take the list in.
    InviteModel model;
    Events::instance().Raise(
        SocialFriendListResponseEvent{{{"friendList", entries}, {"isGiftCenterFriendsList", false}}});
    // A short list would give a flattering time, so no figure is returned.
    if (model.FriendList().count() != k_Friends)
        return std::nullopt;

    double slowest = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        QElapsedTimer timer;
        timer.start();
        const auto found = model.GetFriendsByPrefix(QString(letter));
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
    }
    return slowest;
}

} // namespace bench
