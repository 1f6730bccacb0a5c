// The player's own invitation link: a newcomer who arrives by it earns its owner an invite reward, once.
#include "sandbox/economy/HeldRewards.h"
#include "sandbox/http/Login.h"
#include "sandbox/progression/Levels.h"

#include <QUrl>
#include <QUrlQuery>

namespace sandbox {
namespace {

/// The link's host and port, without the scheme: the client puts "https://" before it.
QString hostOf(const Sandbox& sandbox)
{
    const QUrl address(sandbox.httpUrl());
    return address.host() + ':' + QString::number(address.port());
}

/// The referrer that this sign-in carries, or else the one that its device reported on installing.
QString referrerOf(Call& call)
{
    if (const QString carried = call.text("referrer"); !carried.isEmpty())
        return carried;
    const Json& installs = call.sandbox.players().shared("installs");
    const auto found = installs.find(call.text("device_id").toStdString());
    return found == installs.end() ? QString() : QString::fromStdString(found->value("referrer", ""));
}

void rewardInviter(Call& call)
{
    const QString inviter = QUrlQuery(referrerOf(call)).queryItemValue("share_id", QUrl::FullyDecoded);
    Player& newcomer = call.player();
    if (inviter.isEmpty() || inviter == newcomer.id || !call.sandbox.players().exists(inviter))
        return;
    if (!call.once("share link arrival"))
        return;
    Player& owner = call.sandbox.players().edit(inviter);
    const qint64 base = call.fixture("account").at("login").at("share_invite_base_coins").get<qint64>();
    holdInviteReward(owner, newcomer, scaledByLevel(call.sandbox, base, owner.level));
}

void describeShareLink(Call& call)
{
    call.reply["oneclick_server_host"] = hostOf(call.sandbox);
    if (call.reply.value("is_new", false))
        rewardInviter(call);
}

const LoginBlock shareLink("share_link", {.reply = describeShareLink});

} // namespace
} // namespace sandbox
