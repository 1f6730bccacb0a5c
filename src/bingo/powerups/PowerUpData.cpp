/*
 * Gives a template's power-up record its type by name, where an unknown name means None, and finds
 * records by type.
 */
#include "bingo/powerups/PowerUpData.h"

REGISTER_QML_TYPE(PowerUpData)

void PowerUpData::setTypeName(const QString& name)
{
    m_Type = powerupTypeNamed(name).value_or(PowerupType::None);
    emit typeChanged();
}

PowerUpData* PowerUpData::find(const List<Ref<PowerUpData>>& all, PowerupType type)
{
    return all.firstWhere([type](const Ref<PowerUpData>& data) { return data->m_Type == type; });
}

#include "moc_PowerUpData.cpp"
