/*
 * Does what power-ups have in common: logs the accepted reply, and removes the record's listeners
 * at the end.
 */
#include "bingo/powerups/PowerupVO.h"

#include "core/diagnostics/QA.h"
#include "core/events/Events.h"
#include "smartfox/Data.h"

void PowerupVO::Init(const smartfox::Object& reply)
{
    QA::Log("On use power up: " + nameOf(Type) + "json: " + reply.toJson());
}

void PowerupVO::CleanUp()
{
    Events::instance().RemoveListeners(this);
}
