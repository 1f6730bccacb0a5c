/*
 * Fills a list with one row for each power-up record of the open classic room, and leaves it empty
 * when no such room is open.
 */
#include "bingo/powerups/PowerUpInfo.h"

#include "bingo/powerups/PowerUpData.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/classic/Multiplayer.h"

REGISTER_QML_TYPE(PowerUpInfo)
REGISTER_QML_TYPE(PowerUpInfoPopup)

void PowerUpInfo::listAll(const Template& row, QQuickItem* parent)
{
    // The rows describe the classic room's power-ups, and only that room has them.
    if (!Multiplayer::Instance)
        return QA::Log("No classic room whose power-ups to list");
    for (const PowerUpData* data : Multiplayer::Instance->m_PowerUpsData) {
        // Skipped before a row is made, so the coin box leaves no empty row behind.
        if (data->m_Type == PowerupType::coinsBox)
            continue;
        const auto* info = row.instantiate<PowerUpInfo>(parent);
        // The stored title is a key, so it has to be localized before it is put in capitals.
        info->m_Title->setText(Localization::Localize(data->m_Title).toUpper());
        info->m_Icon->setSprite(data->m_Icon);
        info->m_Describe->setText(Localization::Localize(data->m_Describe));
    }
}

#include "moc_PowerUpInfo.cpp"
