/*
 * Writes the player's level from two sources: one label reads the backend's player record whenever
 * a login or user update is announced, the other takes the number carried by an event. Both write
 * through showLevel.
 */
#include "lobby/header/LevelLabel.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/events/AccountEvents.h"
#include "core/events/ConnectionEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/root/SocialEngine.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(LevelLabel)
REGISTER_QML_TYPE(LevelLabelViewPresentor)

void LevelText::showLevel(int level)
{
    m_Label->setText(QString::number(level) + (m_AddLevelText ? " Level" : ""));
}

void LevelLabel::onStart()
{
    Events& events = Events::instance();
    events.AddListener<ServerLoginEvent>(this, &LevelLabel::updateLabel);
    events.AddListener<SocialLoginEvent>(this, &LevelLabel::updateLabel);
    events.AddListener<ServerUserUpdateEvent>(this, &LevelLabel::updateLabel);
    // Nothing lowers this flag again, so from here on the label keeps its number for as long as it
    // lives.
    events.AddListener<ServerLevelUpUpdateEvent>(this, [this] { m_LeveledUp = true; });
    updateLabel();
}

void LevelLabel::updateLabel()
{
    const SocialUserVO* player = SocialEngine::backend().GetUserVO();
    if (player && !m_LeveledUp)
        showLevel(player->Level());
}

void LevelLabelViewPresentor::onCreate()
{
    Events::instance().AddListener(this, &LevelLabelViewPresentor::onUpdateLevel);
}

void LevelLabelViewPresentor::onUpdateLevel(const UIUpdateLevel& event)
{
    // An event without a level leaves the text as it was.
    if (const std::optional<Value> level = event.param.find("level"))
        UpdateLevel(level->toInt());
}

#include "moc_LevelLabel.cpp"
