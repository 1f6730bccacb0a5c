#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

/// The pictures that ids stand for: the club icons by `symbol_id`, or the season categories by `category_id`. A
/// template lists them: `SpriteData { ids: [1, 2]; keys: ["owl", "star"]; sprites: ["icons/club", "icons/star"] }`.
class SpriteData : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(QVariantList ids MEMBER m_ids)
    Q_PROPERTY(QStringList keys MEMBER m_keys)
    Q_PROPERTY(QStringList sprites MEMBER m_sprites)

public:
    struct SpriteVo {
        int m_Id = 0;
        QString m_Key;
        Sprite m_Sprite;
    };

    /// Past the end, the first; with no entries, an empty one.
    SpriteVo GetSpriteVoByIndex(int index) const;
    /// An unknown id, or 0, gives the first.
    SpriteVo GetSpriteVoById(int id) const;
    std::optional<SpriteVo> GetClubIconVoByName(const QString& name) const;
    List<SpriteVo> GetClubIconList() const;

private:
    QVariantList m_ids;
    QStringList m_keys;
    QStringList m_sprites;
};
