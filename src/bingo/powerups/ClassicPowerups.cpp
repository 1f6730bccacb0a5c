/*
 * Carries out the classic room's power-ups on the shared room instance. Init takes cells, a ball
 * number or a flag from the server's reply, and OnActive puts them into effect. Those that pay or
 * mark later listen for daubs or called balls, send a trigger request, and act only when a reply
 * of their own type comes back. Coins are scaled by the room's multiple before they are added to
 * TotalPrize.
 */
#include "bingo/powerups/ClassicPowerups.h"

#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Controls.h"
#include "rooms/classic/Multiplayer.h"
#include "rooms/classic/MultiplayerCard.h"
#include "smartfox/Data.h"

namespace {

using smartfox::Object;
using Marks = List<MarkPowerupVO::MarkNumberData>;

const Vec2 k_AboveTheScreen(0, 1200);

Multiplayer& room()
{
    return *Multiplayer::Instance;
}

Vec2 buttonPosition()
{
    return Transform(room().m_PowerUpBtn).position();
}

Marks marksOf(const Object& reply)
{
    Marks marks;
    for (const smartfox::Data& entry : reply.getArray("cards")) {
        // Through JSON, since the cells may come as either kind of array.
        const Value card = Value::fromJson(entry.toJson().toUtf8()).value_or(Value());
        marks.push_back({card["uuid"].text(), {}});
        for (const Value& cell : card["indexes"].asArray())
            marks.back().indexes.push_back(cell.toInt());
    }
    return marks;
}

/// The position of the card if it is still in play, or -1.
int openCard(const QString& uuid)
{
    const int card = indexOfCard(room().CardVOs, uuid);
    return card >= 0 && !room().CardVOs[card]->IsBingo ? card : -1;
}

// Cards that are gone or already have their bingo are passed over. The cells join the card's
// selection first, so that CheckCard finds them there.
void markForFree(const Marks& marks, const Sprite& icon, Vec2 start)
{
    for (const auto& [uuid, cells] : marks) {
        const int card = openCard(uuid);
        if (card < 0)
            continue;
        room().CardVOs[card]->SelectedBallsIndex.append(cells);
        room().CheckCard(card);
        room().UICards[card]->SetFree(cells, icon, start);
    }
}

void trigger(const PowerupVO& powerup, Object request = {})
{
    room().TriggerPowrup({{"sfs", Value::record(request.put("type", nameOf(powerup.m_Data->m_Type)))}});
}

/// The reply, if it is meant for that power-up.
std::optional<Object> replyFor(const PowerupVO& powerup, const GameEvent& event)
{
    // The type tells replies apart: the three-coin and five-coin records share a class but not a
    // type. A reply without a type reads as an empty name and matches neither.
    const auto reply = event.param["sfs"].as<Object>();
    return reply.getString("powerUpType", {}) == nameOf(powerup.m_Data->m_Type) ? std::optional(reply) : std::nullopt;
}

int coinsOf(const Object& reply)
{
    // The fraction is dropped: 15 coins at a multiple of 1.5 make 22.
    return Math::truncate<int>(reply.getInt("coins") * room().GetTotalMultiple());
}

} // namespace

void MarkPowerupVO::Init(const Object& reply)
{
    PowerupVO::Init(reply);
    m_Marks = marksOf(reply);
}

void MarkPowerupVO::OnActive()
{
    markForFree(m_Marks, m_Data->m_MaskIcon, buttonPosition());
}

void CoinNumberPowerup::OnActive()
{
    placeCoins(buttonPosition(), false);
    watchDaubs();
}

void CoinNumberPowerup::placeCoins(Vec2 start, bool drop)
{
    for (const auto& [uuid, cells] : m_Marks) {
        if (const int card = openCard(uuid); card >= 0)
            room().UICards[card]->SetMark(cells, m_Data->m_MarkIcon, start, 0, drop);
    }
}

void CoinNumberPowerup::watchDaubs()
{
    Events::instance().AddListener(this, &CoinNumberPowerup::OnTrigger);
    // A daub on a cell without one of this record's coins sends nothing. The coins are paid in
    // OnTrigger, once the server has answered.
    Events::instance().AddListener<MultiplayerResponseSelectNumber>(this, [this](const GameEvent& daub) {
        const QString uuid = daub.param["cardID"].text();
        if (const int cell = daub.param["numberIndex"].toInt(); holdsCoin(uuid, cell))
            trigger(*this, {{"index", cell}, {"uuid", uuid}});
    });
}

bool CoinNumberPowerup::holdsCoin(const QString& uuid, int cell) const
{
    return std::ranges::any_of(m_Marks,
                               [&](const auto& mark) { return mark.uuid == uuid && mark.indexes.contains(cell); });
}

void CoinNumberPowerup::OnTrigger(const MultiplayerResponseTriggerPowerUp& event)
{
    const std::optional<Object> reply = replyFor(*this, event);
    if (!reply || !holdsCoin(reply->getString("uuid"), reply->getInt("numberIdx")))
        return;
    const int coins = coinsOf(*reply);
    TotalPrize += coins;
    for (MultiplayerCard* card : room().UICards) {
        if (card->UUID == reply->getString("uuid"))
            card->ShowCoinsEffect(reply->getInt("numberIdx"), coins);
    }
    // An override finds TotalPrize already raised.
    onPaid();
}

void CoinBoxPowerup::OnActive()
{
    // Daubs are watched from the activation on, while the boxes themselves wait for
    // MultiplayerPlaying.
    watchDaubs();
    Events::instance().AddListener<MultiplayerPlaying>(this, &CoinBoxPowerup::onPlaying);
}

void CoinBoxPowerup::onPlaying()
{
    // Without this, another MultiplayerPlaying would drop the boxes again.
    Events::instance().RemoveListener<MultiplayerPlaying>(this, &CoinBoxPowerup::onPlaying);
    placeCoins(k_AboveTheScreen, true);
}

void CoinBallPowerUp::Init(const Object& reply)
{
    PowerupVO::Init(reply);
    m_Ball = reply.getInt("luckyBall");
    m_CountBall = 0;
}

void CoinBallPowerUp::OnActive()
{
    m_LuckyBall = room().LuckBallFly(m_Data->m_Template, m_Ball);
    // Balls called before the activation count as looked at, so only later ones can set this off.
    m_CountBall = room().Balls.count();
    Events::instance().AddListener(this, &CoinBallPowerUp::onSpin);
    Events::instance().AddListener(this, &CoinBallPowerUp::OnTrigger);
}

void CoinBallPowerUp::onSpin(const MultiplayerSpinBall& call)
{
    const auto balls = call.param["balls"].as<List<int>>();
    // Each event carries the whole list, so the search starts where the last one ended. With 12
    // balls seen and 14 in the list, it looks at positions 12 and 13, and the count becomes 14.
    for (int i = std::exchange(m_CountBall, balls.count()); i < balls.count(); ++i) {
        if (balls[i] == m_Ball) {
            // With the listener gone, the request is sent once, even if later lists still hold the
            // ball.
            Events::instance().RemoveListener(this, &CoinBallPowerUp::onSpin);
            return trigger(*this);
        }
    }
}

void CoinBallPowerUp::OnTrigger(const MultiplayerResponseTriggerPowerUp& event)
{
    if (const std::optional<Object> reply = replyFor(*this, event)) {
        reward(*reply);
        Events::instance().RemoveListener(this, &CoinBallPowerUp::OnTrigger);
    }
}

void CoinBallPowerUp::reward(const Object& reply)
{
    const int coins = coinsOf(reply);
    TotalPrize += coins;
    QA::Log("coinsBall coins:" + QString::number(coins));
    // The record lets go of the ball before it changes, so CleanUp no longer destroys it.
    if (LuckyBall* ball = std::exchange(m_LuckyBall, nullptr)) {
        QA::Log("m_LuckyBall ChangeToCoin");
        ball->ChangeToCoin();
    }
}

void CoinBallPowerUp::CleanUp()
{
    PowerupVO::CleanUp();
    if (m_LuckyBall)
        m_LuckyBall->destroyObject();
}

void MarkBallPowerUp::reward(const Object& reply)
{
    // The icons start from the room's m_LuckyBall, while the animation ended below is that of the
    // record's own ball. The record keeps its reference here, so CleanUp still destroys that ball.
    markForFree(marksOf(reply), m_Data->m_MaskIcon, Transform(room().m_LuckyBall).position());
    if (m_LuckyBall)
        m_LuckyBall->EndAnimation();
    else
        QA::LogError("m_LuckyBall is null");
}

void AutoPowerUp::Init(const Object& reply)
{
    PowerupVO::Init(reply);
    m_IsAuto = reply.getBool("auto");
}

void AutoPowerUp::OnActive()
{
    if (!m_IsAuto)
        return;
    room().m_AutoPlay = true;
    for (MultiplayerCard* card : room().UICards) {
        card->ShowOutline();
        card->SelectSpinedTiles();
    }
}

void AutoPowerUp::CleanUp()
{
    // Goes back to the room's own setting rather than to false, so a room that is automatic by
    // itself stays so.
    room().m_AutoPlay = room().Detail.m_IsAuto;
}
