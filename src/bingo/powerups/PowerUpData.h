#pragma once

#include "bingo/powerups/PowerupType.h"
#include "engine/scene/Wiring.h"

/// The pictures, texts and sounds of one type of power-up. A template names the type: `type: "freezeTime"`.
class PowerUpData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type READ typeName WRITE setTypeName NOTIFY typeChanged)

public:
    PowerupType m_Type = PowerupType::None;
    /// Both are keys.
    WIRED(QString, m_Title);
    WIRED(QString, m_Describe);
    WIRED(Sprite, m_Icon);
    /// On a cell that it marked, and on one that it made free.
    WIRED(Sprite, m_MarkIcon);
    WIRED(Sprite, m_MaskIcon);
    /// The lucky ball.
    WIRED_OPTIONAL(Template, m_Template);
    WIRED(AudioClip, m_ActiveSound);
    WIRED(AudioClip, m_TriggerSound);

    QString typeName() const { return nameOf(m_Type); }
    void setTypeName(const QString& name);
    /// The first of that type, or null.
    static PowerUpData* find(const List<Ref<PowerUpData>>& all, PowerupType type);

signals:
    void typeChanged();
};
