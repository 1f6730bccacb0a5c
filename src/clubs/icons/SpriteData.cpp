/*
 * Joins the template's three parallel lists into entries of id, key and sprite, and finds one by
 * position, id or key. The lookups by number fall back to the first entry, while the one by key
 * reports a miss.
 */
#include "clubs/icons/SpriteData.h"

REGISTER_QML_TYPE(SpriteData)

List<SpriteData::SpriteVo> SpriteData::GetClubIconList() const
{
    List<SpriteVo> entries;
    // The sprites set the length. A missing id becomes the position plus one: with ids [5] and two
    // sprites, the second entry gets id 2.
    for (int index = 0; index < m_sprites.size(); ++index)
        entries.push_back({m_ids.value(index, index + 1).toInt(), m_keys.value(index), Sprite(m_sprites[index])});
    return entries;
}

SpriteData::SpriteVo SpriteData::GetSpriteVoByIndex(int index) const
{
    const List<SpriteVo> entries = GetClubIconList();
    if (entries.empty())
        return {};
    return index >= 0 && index < entries.count() ? entries[index] : entries[0];
}

SpriteData::SpriteVo SpriteData::GetSpriteVoById(int id) const
{
    if (id != 0) {
        for (const SpriteVo& entry : GetClubIconList()) {
            if (entry.m_Id == id)
                return entry;
        }
    }
    return GetSpriteVoByIndex(0);
}

std::optional<SpriteData::SpriteVo> SpriteData::GetClubIconVoByName(const QString& name) const
{
    for (const SpriteVo& entry : GetClubIconList()) {
        if (entry.m_Key == name)
            return entry;
    }
    return std::nullopt;
}

#include "moc_SpriteData.cpp"
