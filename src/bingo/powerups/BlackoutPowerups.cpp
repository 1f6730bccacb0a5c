/*
 * Carries out the power-ups of the blackout room. Init fills one from a server reply, OnActive
 * starts it and CleanUp ends it; these shared steps call read, act and undo, where the kinds
 * differ. `m_Game` is set by OnActive and cleared by CleanUp, so whatever uses it must run before
 * CleanUp. Some kinds do their work at once, some wait for the player's choice and the server's
 * answer to it, and others count down the player's daubs.
 */
#include "bingo/powerups/BlackoutPowerups.h"

#include "bingo/effects/PowerupEffects.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/storage/Storage.h"
#include "rooms/balls/MultiplayerBallsView.h"
#include "rooms/blackout/Blackout.h"
#include "rooms/blackout/BlackoutCard.h"
#include "smartfox/Data.h"

using smartfox::Object;

void BlackoutPowerup::Init(const Object& reply)
{
    PowerupVO::Init(reply);
    ID = reply.getString("powerup_id");
    // Comes last, so that each kind reads its own fields after the shared ones are filled.
    read(reply);
}

void BlackoutPowerup::OnActive(Blackout& game)
{
    m_Game = &game;
    m_Data = PowerUpData::find(game.m_PowerUpsData, Type);
    if (!m_Data)
        return QA::LogError("The room has no power-up " + nameOf(Type));
    game.PlayPowerupSound(m_Data->m_ActiveSound);
    // Some kinds call CleanUp from within act, which clears `m_Game`, so nothing after this call
    // may rely on it.
    act();
}

void BlackoutPowerup::CleanUp()
{
    PowerupVO::CleanUp();
    // Taking the pointer out first makes a second CleanUp skip this block, so undo and the report
    // to the room happen once per activation. It is also why undo is handed the game: `m_Game` is
    // already null by then.
    if (Blackout* game = std::exchange(m_Game, nullptr)) {
        undo(*game);
        game->OnFinishPowerup(*this);
    }
}

void BlackoutPowerup::trigger(const Object& choice) const
{
    // The choice is copied into a new record, to which the type and the ID are added, so the
    // caller passes only what is special to its kind.
    Object request{{"type", nameOf(Type)}};
    for (const auto& [key, value] : choice)
        request.put(key, value);
    m_Game->TriggerPowerup({{"sfs", Value::record(request.put("powerup_id", ID))}});
}

void BlackoutPowerup::playTriggerSound() const
{
    m_Game->PlayPowerupSound(m_Data->m_TriggerSound);
}

void TapPowerup::onTap(const UIClickGrid& tap)
{
    m_UUID = tap.param["uuid"].text();
    m_Index = tap.param["index"].toInt();
}

int TapPowerup::tappedCard() const
{
    return m_Game->indexOfShownCard(m_UUID);
}

// Two events work together here: the tap records the card and the cell, and the later reply from
// the server tells that the daub counted. onDaub relies on the recorded tap.
void CountedPowerup::countDaubs()
{
    Events::instance().AddListener(this, &CountedPowerup::onTap);
    Events::instance().AddListener<MultiplayerResponseSelectNumber>(
        this, [this](const GameEvent& reply) { onDaubReply(reply); });
}

void CountedPowerup::onDaubReply(const GameEvent& reply)
{
    // Replies to other players' daubs must not use up this player's count.
    if (reply.param["userID"].text() != Storage::GetInstance().UserID())
        return;
    --m_Count;
    if (tappedCard() < 0)
        return;
    // Has to come before CleanUp, because the effects of a daub are reached through `m_Game`.
    onDaub(reply.param["currentPoints"].toInt());
    if (m_Count == 0)
        CleanUp();
}

void ManualMarkPowerup::act()
{
    IsActive = true;
    Events::instance().AddListener(this, &ManualMarkPowerup::onTap);
    Events::instance().AddListener(this, &ManualMarkPowerup::OnTrigger);

    List<Vec2> positions;
    List<int> cells;
    m_Game->UICards.front()->GetNoMarkTiles(positions, cells);
    m_Game->m_AppoinNumberEffect->SetIngEffectPos(positions, cells);
}

void ManualMarkPowerup::onTap(const UIClickGrid& tap)
{
    // The tap is stored before the request goes out, because OnTrigger later marks the stored cell
    // and not one named in the reply.
    TapPowerup::onTap(tap);
    trigger({{"index", m_Index}, {"uuid", m_UUID}});
}

void ManualMarkPowerup::OnTrigger(const MultiplayerResponseTriggerPowerUp& event)
{
    // The event also reports other kinds of power-up, so the reply is matched by type name.
    if (event.param["sfs"].as<Object>().getString("powerUpType", {}) != nameOf(Type))
        return;
    IsActive = false;
    const int card = tappedCard();
    if (card < 0)
        return;

    PowerupAppointNumber& effect = *m_Game->m_AppoinNumberEffect;
    effect.SetApplyEffectPos(m_Game->UICards[card]->GetTilePos(m_Index));
    effect.PlayApply();
    playTriggerSound();
    // Takes away the hint on the chosen cell only; the hints on the other cells go when CleanUp
    // calls undo.
    effect.RemoveIngEffect(m_Index);
    m_Game->startTask(m_Game->DelayMarkNumber(card, m_Index, m_Data->m_MarkIcon));
    CleanUp();
}

void ManualMarkPowerup::undo(Blackout& game)
{
    IsActive = false;
    game.m_AppoinNumberEffect->ClearIngEffect();
}

void GoldBallPowerup::read(const Object& reply)
{
    ContinueTime = reply.getInt("choose_one_from_multi_effetive_time");
    m_Numbers = reply.getIntArray("luck_nums");
}

void GoldBallPowerup::act()
{
    m_Game->GoldBallTime = static_cast<float>(ContinueTime);
    Events::instance().AddListener<UISelectBall>(this, [this](const GameEvent& tap) {
        // One ball may be chosen. Dropping the tap listener before the request is sent keeps a
        // second tap from sending another, and the listener for the answer must be added after
        // that, or it would be removed too.
        Events::instance().RemoveListeners(this);
        Events::instance().AddListener(this, &GoldBallPowerup::OnTrigger);
        m_Number = tap.param["number"].toInt();
        trigger({{"choose_num", m_Number}});
    });
}

void GoldBallPowerup::OnTrigger(const MultiplayerResponseTriggerPowerUp& event)
{
    // Matched by ID rather than by type, so the answer to another gold ball is ignored.
    if (event.param["sfs"].as<Object>().getString("powerup_id", {}) != ID)
        return;
    playTriggerSound();
    Events::instance().RemoveListeners(this);
}

void DoubleScorePowerup::read(const Object& reply)
{
    m_ContinueTime = reply.getInt("double_points_effective_time");
}

void DoubleScorePowerup::act()
{
    m_Game->AddDoubleScoreTime(static_cast<float>(m_ContinueTime));
}

void FreezeTimePowerup::read(const Object& reply)
{
    FreezeTime = reply.getInt("freeze_time_award");
}

void FreezeTimePowerup::act()
{
    m_Game->AddFreezeTime(static_cast<float>(FreezeTime));
    // The timer of the balls stays paused until CleanUp calls undo, which starts it again.
    m_Game->m_BallsView->SetTimerPaused(true);
}

void FreezeTimePowerup::undo(Blackout& game)
{
    game.m_BallsView->SetTimerPaused(false);
}

void AddTimePowerup::read(const Object& reply)
{
    m_Time = reply.getInt("extend_time");
}

void AddTimePowerup::act()
{
    m_Game->m_AddTimeEffect->SetAddTime(m_Time);
    m_Game->m_AddTimeEffect->PlayBegin();
    // The added time is a single act with nothing to wait for, so the power-up ends at once.
    CleanUp();
}

void RandomMark::read(const Object& reply)
{
    for (const smartfox::Data& entry : reply.getArray("auto_mark_pos_by_uuid")) {
        if (!entry.isNull())
            m_RandomDatas.push_back({entry.asObject().getString("uuid"), entry.asObject().getIntArray("pos")});
    }
}

void RandomMark::act()
{
    m_Game->m_RandomNumberEffect->SetAudio(m_Data->m_ActiveSound, m_Data->m_TriggerSound);
    m_Game->m_RandomNumberEffect->PlayBegin();

    for (const auto& [uuid, cells] : m_RandomDatas) {
        const int card = m_Game->indexOfShownCard(uuid);
        if (card < 0)
            return;
        for (int cell : cells)
            m_Game->startTask(m_Game->DelayMarkNumber(card, cell, m_Data->m_MarkIcon));
    }
    // One request is sent however many cards were marked, and it names the first card. It has to
    // precede CleanUp, since trigger uses `m_Game`.
    if (!m_RandomDatas.empty())
        trigger({{"uuid", m_RandomDatas.front().m_UUID}});
    CleanUp();
}

void FiatTips::read(const Object& reply)
{
    m_Count = reply.getInt("prompt_draw_ball_amount");
}

void FiatTips::act()
{
    // Turns the tips on; undo raises the same event with false when the counted daubs are used up
    // or the power-up is ended otherwise.
    Events::instance().Raise(OnActiveFiatTips(true));
    countDaubs();
}

void FiatTips::undo(Blackout&)
{
    Events::instance().Raise(OnActiveFiatTips(false));
}

void NextNumberDouble::read(const Object& reply)
{
    m_Count = reply.getInt("next_num_double_points_effective_amount");
}

void NextNumberDouble::act()
{
    countDaubs();
    m_Game->m_HitDoubleEffect->SetEffectPos(m_Game->UICards.front()->transform().position());
    m_Game->m_HitDoubleEffect->PlayBegin();
}

void NextNumberDouble::onDaub(int points)
{
    PowerupHitDouble& effect = *m_Game->m_HitDoubleEffect;
    // The index needs no check, because onDaubReply calls this only after tappedCard has found the
    // card.
    effect.SetApplePos(m_Game->UICards[tappedCard()]->GetTilePos(m_Index));
    effect.SetApplePoint(points);
    effect.PlayApply();
    playTriggerSound();
}

void NextNumberDouble::undo(Blackout& game)
{
    game.m_HitDoubleEffect->SetOver();
}
