// The entries of a room's chat. Whatever a player wrote, names included, is shown as plain text.
#pragma once

#include "engine/Engine.h"

class Image;
class Label;
class SocialUserPictureQueue;
struct UserInfoVo;

/// Has the player's picture put on the `UIUserImage` in `entry`, if the entry is still there when it arrives.
void fetchChatPicture(SocialUserPictureQueue& queue, const UserInfoVo& player, const QQuickItem* entry);

/// A line that a player wrote. It grows to fit its text.
class OneMessage : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_UserName);
    WIRED(Label*, m_Message);
    WIRED(float, m_MinHeight) = 0;

    void SetMessage(const QString& name, const QString& text);

private:
    void onStart() override;
};

/// A tip about a player, who has come in or called a bingo.
class OneBingo : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_UserName);
    WIRED_OPTIONAL(Image*, m_Icon);

    /// Its place among the bingo tips, from 0.
    int RoundBingoIndex = 0;

    virtual void Init(const UserInfoVo& player, const Dict& table);
};

/// A bingo tip with a badge, which is a special one for the first three and for a treasure hunt.
class OneBingo_Plaza : public OneBingo {
    Q_OBJECT

public:
    enum class EBingoType { Default, OneToThree, Treasure };

    WIRED_AS(QQuickItem*, BingoDefault, bingoDefault);
    WIRED_AS(QQuickItem*, Bingo123, bingo123);
    WIRED_AS(QQuickItem*, BingoTreasure, bingoTreasure);

    void Init(const UserInfoVo& player, const Dict& table) override;
    void SwitchBingoStatus(EBingoType type);
};
