// Facebook's friends, invites and gifts: the Graph API gives the lists, an app request reaches the friends, and the
// backend pays for invites and keeps the gifts.
#include "account/login/FacebookImpl.h"
#include "backend/LogMask.h"
#include "backend/Replies.h"
#include "clubs/friends/Friend.h"
#include "core/diagnostics/QA.h"
#include "core/events/FriendEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/storage/Storage.h"

#include <QSet>

namespace {

const QString k_Message = "Come check this cool game!";
const QString k_PictureFields = "name,picture.width(129).height(126)";
const QString k_Limit = "2000";
// Compared with the text before an id is added, so the finished list can run past it by one entry
// and the closing bracket.
constexpr int k_MostExcludedCharacters = 10'000;

FacebookSdk& sdk()
{
    return Platform::get<FacebookSdk>();
}

QStringList idsOf(const SocialImpl::Records<Friend>& friends)
{
    QStringList ids;
    for (const auto& each : friends)
        ids.append(each->ID());
    return ids;
}

std::optional<double> newBalanceOf(const Dict& reply)
{
    // Each step may be missing: even an empty reply passes through the chain and comes out as no
    // value.
    return reply.get("update").get("score").get("coins").tryDouble();
}

// The defaults serve the failing answers, which carry a status and nothing else.
void answerInvite(eStatus status, int coins = 0, int friends = 0, const Dict& table = {})
{
    Events::instance().Raise(SocialFriendInviteResponseEvent(status, coins, friends, {}, table));
}

void answerGiftSend(eStatus status, const Dict& table = {})
{
    Events::instance().Raise(SocialGiftInviteResponseEvent(status, 0, 0, {}, table));
}

void answerCollect(eStatus status, int coins = 0, const Dict& table = {})
{
    Events::instance().Raise(SocialGiftCollectResponseEvent(status, coins, 0, {}, table));
}

} // namespace

QString FacebookImpl::createExcludedIDList(const Dict& reply)
{
    QStringList ids;
    for (const auto& [key, entry] : reply) {
        // The invitees stand under numeric keys beside the reply's other fields, so "0" is looked
        // at and "time" is passed over. An entry that is no dictionary becomes an empty one and
        // fails the test for id and name.
        bool isIndex = false;
        key.toInt(&isIndex);
        const Dict invitee = entry.tryDict().value_or(Dict());
        if (isIndex && !invitee.get("id").text().isEmpty() && !invitee.get("name").text().isEmpty())
            ids.append(invitee.get("id").text());
    }
    if (ids.isEmpty())
        return {};
    QString text = "[";
    for (const QString& id : ids) {
        // With ids of 15 digits, each takes 17 characters in quotes and a comma between them, so n
        // ids make 18n with the bracket. After 555 the text has 9,990 and one more is added; at
        // 10,008 the loop stops, and the closing bracket makes 10,009.
        if (text.size() > k_MostExcludedCharacters)
            break;
        // Only the opening bracket has length 1, so the first id gets no comma.
        if (text.size() > 1)
            text += ',';
        // `toJson` adds the quotes and escapes the text, which keeps the list valid JSON for any
        // id.
        text += QString::fromUtf8(Value(id).toJson());
    }
    return text + ']';
}

void FacebookImpl::CallGetFriendInviteList()
{
    // The first of two requests: the backend names the friends to leave out, and its answer starts
    // the Graph API call.
    command({{"action", "get_invite_excluded_ids"}}, jsonForm(ePostType::DefaultPost),
            std::bind_front(&FacebookImpl::onAPIGetFriendList, this));
}

void FacebookImpl::onAPIGetFriendList(const Dict& reply)
{
    const Dict form{{"fields", k_PictureFields}, {"limit", k_Limit}};
    // The field is left out when nobody is excluded.
    if (const QString excluded = createExcludedIDList(reply); !excluded.isEmpty())
        form.set("excluded_ids", excluded);
    sdk().graphRequest("me/invitable_friends", form, guarded(this, [](const FacebookSdk::GraphResult& result) {
                           if (!result.error.isEmpty())
                               return QA::LogError("The invitable friends did not come: " + result.error);
                           QA::Log("Invitable friends: " + LogMask::maskedNetworkAnswer(result.rawResult));
                           // The flag tells listeners this list from the gift centre's, which
                           // comes with the same event.
                           Events::instance().Raise(
                               SocialFriendListResponseEvent{{"isGiftCenterFriendsList", false},
                                                             {"friendList", result.resultDictionary.get("data")}});
                       }));
}

void FacebookImpl::CallGetGiftSendList()
{
    // The reverse order of the invite list: Facebook gives the friends first, then the backend
    // tells who has had a gift.
    sdk().graphRequest("me/friends", Dict{{"fields", k_PictureFields}, {"limit", k_Limit}},
                       guarded(this, std::bind_front(&FacebookImpl::callGetGiftCenterAvailables, this)));
}

void FacebookImpl::callGetGiftCenterAvailables(const FacebookSdk::GraphResult& result)
{
    if (!result.error.isEmpty())
        return QA::LogError("The friends did not come: " + result.error);
    // An answer without a list is treated like one without friends. The event still goes out, but
    // with no "friendList" in it, so a listener has to cope with the missing key.
    const Array friends = result.resultDictionary.get("data").tryArray().value_or(Array());
    if (friends.empty())
        return Events::instance().Raise(SocialFriendListResponseEvent{{"isGiftCenterFriendsList", true}});

    Array ids;
    for (const Value& entry : friends)
        ids.add(entry.get("id").text());
    // The friends are captured by value because `result` is only a reference for the length of
    // this call, while the reply comes later.
    command({{"action", "request_user_ids"}}, jsonForm(ePostType::GiftCenterFriendList, {{"friend_ids", ids}}),
            [friends](const Dict& reply) {
                // Ids are compared as texts, whichever type the reply uses. With friends 11, 12,
                // 13 and gifts sent to 12, the list keeps 11 and 13 in Facebook's order. A reply
                // without "users_sent" leaves everyone available.
                QSet<QString> gifted;
                for (const Value& id : reply.get("users_sent").get("gift").tryArray().value_or(Array()))
                    gifted.insert(id.text());
                Array available;
                for (const Value& entry : friends) {
                    if (!gifted.contains(entry.get("id").text()))
                        available.add(entry);
                }
                Events::instance().Raise(
                    SocialFriendListResponseEvent{{"friendList", available}, {"isGiftCenterFriendsList", true}});
            });
}

template <class Started>
void FacebookImpl::sendAppRequest(const Records<Friend>& friends, const QString& what,
                                  std::function<void(const QString& requestId)> sent)
{
    // Returns before the event, so nobody waits for an answer: `sent` is not called in this case.
    if (friends.empty())
        return;
    Events::instance().Raise(Started{{"friends_count", friends.count()}});
    const QStringList ids = idsOf(friends);
    sdk().appRequest({.message = k_Message, .to = List<QString>(ids.begin(), ids.end())},
                     guarded(this, [what, sent = std::move(sent)](const FacebookSdk::DialogResult& result) {
                         QA::Log(what + " raw result: " + LogMask::maskedNetworkAnswer(result.rawResult));
                         const QString requestId = result.resultDictionary.get("request").text();
                         // Failure and cancellation both become an empty id, so the receivers test
                         // only one thing. `what` is just the label in the log.
                         sent(result.error.isEmpty() && !result.cancelled ? requestId : QString());
                     }));
}

void FacebookImpl::CallSendGifts(const Records<Friend>& friends)
{
    // The ids are taken now and kept in the callback, since the dialog answers later.
    sendAppRequest<SocialFriendInviteStartedEvent>(
        friends, "onFacebookSendGiftCallback",
        [this, ids = idsOf(friends)](const QString& requestId) { onFacebookSendGiftCallback(requestId, ids); });
}

void FacebookImpl::onFacebookSendGiftCallback(const QString& requestId, const QStringList& ids)
{
    // The empty reply has no "time", so the handler below answers `Cancelled` without a request to
    // the backend.
    if (requestId.isEmpty())
        return onAPIGiftSendCallback({});
    // One handler serves both callbacks of `command`, so it has to judge the reply by itself.
    command({{"action", "create_request"}},
            jsonForm(ePostType::GiftSendReport, {{"request_id", requestId}, {"to", ids.join(',')}}),
            std::bind_front(&FacebookImpl::onAPIGiftSendCallback, this),
            std::bind_front(&FacebookImpl::onAPIGiftSendCallback, this));
}

void FacebookImpl::onAPIGiftSendCallback(const Dict& reply)
{
    const std::optional<double> time = reply.get("time").tryDouble();
    if (!Replies::isOk(reply) || !time)
        return answerGiftSend(eStatus::Cancelled);
    Storage& storage = Storage::GetInstance();
    storage.ServerTime = *time;
    // Sending a gift moves no coins, so both fields hold the same balance.
    const Dict table{{"balance", storage.Coins()}, {"balance_before", storage.Coins()}};
    Events::instance().Raise(ServerUserUpdateEvent(table));
    answerGiftSend(eStatus::Ok, table);
}

void FacebookImpl::CallInviteFriends(const Records<Friend>& friends)
{
    sendAppRequest<SocialGiftInviteStartedEvent>(
        friends, "onFacebookInviteCallback",
        [this, friends](const QString& requestId) { onFacebookInviteCallback(requestId, friends); });
}

void FacebookImpl::onFacebookInviteCallback(const QString& requestId, const Records<Friend>& friends)
{
    // As with gifts, an empty reply leads to `Cancelled`, because it has no balance to show.
    if (requestId.isEmpty())
        return onAPIInviteCallback({});
    // The backend gets the invitees twice: as joined ids such as "11,12" in "to", and as pairs of
    // id and name in "toNames".
    Array names;
    for (const auto& each : friends)
        names.add(Dict{{"id", each->ID()}, {"name", each->FullName()}});
    const Dict report{
        {"request_id", requestId}, {"from_ui", "lobby"}, {"to", idsOf(friends).join(',')}, {"toNames", names}};
    command({{"action", "create_invite"}}, jsonForm(ePostType::FriendInviteReport, report),
            std::bind_front(&FacebookImpl::onAPIInviteCallback, this),
            std::bind_front(&FacebookImpl::onAPIInviteCallback, this));
}

void FacebookImpl::onAPIInviteCallback(const Dict& reply)
{
    const std::optional<double> balance = newBalanceOf(reply);
    const std::optional<double> time = reply.get("time").tryDouble();
    const std::optional<Array> approved = reply.get("apprved_list").tryArray();
    const std::optional<int> reward = reply.get("coins_all_invite").tryInt();
    // A refused invite is answered quietly. Only a reply that claims success and lacks a field is
    // logged as an error.
    if (!Replies::isOk(reply))
        return answerInvite(eStatus::Cancelled);
    if (!balance || !time || !approved || !reward) {
        QA::LogError("The invite's answer lacks its balance, time, invitees or reward");
        return answerInvite(eStatus::Cancelled);
    }
    Storage& storage = Storage::GetInstance();
    // The old balance has to be read before `setCoins`. With 500 coins and a reply of 800, the
    // table holds 500 and then 800; read later, both would show the new balance.
    const Dict table{{"balance_before", storage.Coins()}};
    storage.setCoins(*balance);
    storage.ServerTime = *time;
    QA::Log("Invite reward: " + QString::number(*reward));
    table.set("balance", storage.Coins());
    Events::instance().Raise(ServerUserUpdateEvent(table));
    // The count comes from the backend's list of approved invitees, which may be shorter than the
    // list the player picked. The balance event goes out first, so listeners to this answer find
    // the new balance announced.
    answerInvite(eStatus::Ok, *reward, approved->count(), table);
}

void FacebookImpl::CallCollectAllGifts()
{
    requestAcceptAllGifts(std::bind_front(&FacebookImpl::onAPICollectAllGifts, this));
}

void FacebookImpl::onAPICollectAllGifts(const Dict& reply)
{
    if (!Replies::isOk(reply))
        return answerCollect(eStatus::Error);
    const std::optional<double> balance = newBalanceOf(reply);
    const std::optional<int> bonus = reply.get("bonus_coins").tryInt();
    const std::optional<int> accepted = reply.get("accepted_requests").tryInt();
    // All three values are checked before storage is touched, so a partial reply changes no
    // balance.
    if (!balance || !bonus || !accepted) {
        QA::LogError("The collected gifts' answer lacks its coins or requests");
        return answerCollect(eStatus::Error);
    }
    Storage& storage = Storage::GetInstance();
    const Dict table{{"balance_before", storage.Coins()}};
    storage.setCoins(*balance);
    table.set("balance", storage.Coins());
    Events::instance().Raise(ServerUserUpdateEvent(table));
    // "bonus_coins" is paid per accepted request: 50 coins and 4 requests are reported as 200. The
    // product is only for the answer; the balance itself is the backend's number.
    answerCollect(eStatus::Ok, *bonus * *accepted, table);
}

void FacebookImpl::CallCheckIfUserGotGifts()
{
    command({{"action", "list_requests"}}, jsonForm(ePostType::DefaultPost, {{"all", true}}),
            std::bind_front(&FacebookImpl::onAPICheckIfUserGotGifts, this));
}

void FacebookImpl::onAPICheckIfUserGotGifts(const Dict& reply)
{
    const std::optional<Array> items = reply.get("items").tryArray();
    // Nothing is raised here, so a caller must not wait for an event after a failed check.
    if (!Replies::isOk(reply) || !items)
        return;
    QSet<QString> senders;
    int total = 0;
    for (const Value& item : *items) {
        // One gift without coins drops the whole answer, so no event ever carries a partial total.
        const std::optional<int> coins = item.get("item").get("coins").tryInt();
        if (!coins)
            return QA::LogError("A gift's answer lacks its coins");
        total += *coins;
        // The set counts a friend once, however many gifts came. Gifts of 10 and 20 from one
        // friend and 5 without a sender's id give a total of 35 and one sender.
        if (const QString sender = item.get("from").get("id").text(); !sender.isEmpty())
            senders.insert(sender);
    }
    // No gifts, or gifts worth nothing in all, raise no event.
    if (total > 0)
        Events::instance().Raise(SocialCheckUserGiftsEvent(total, int(senders.size())));
}
