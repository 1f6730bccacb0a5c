// The views of the club chat's messages: a member's line, the club's notices, and those that offer a reward to collect
// or a request to decide. The chat view picks the template by the message's type.
#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

class Animator;
class Button;
class ClubChatMessageVO;
class ClubMemberVO;
class ClubVO;
class GameEvent;
class Image;
class Label;
class UIClubChatView;

/// Whose message it is: a member's name, level and picture, or the club's icon.
class UIChatUserHead : public Behaviour {
    Q_OBJECT

public:
    enum EChatUserHeadType { None = 0, Name = 1, Flag = 2, Level = 4 };

    WIRED_OPTIONAL(QQuickItem*, m_UserNameObj) = nullptr;
    WIRED_OPTIONAL(Label*, m_UserName) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_LevelObj) = nullptr;
    WIRED_OPTIONAL(Label*, m_Level) = nullptr;
    WIRED_OPTIONAL(Image*, m_UserAvatar) = nullptr;
    WIRED_OPTIONAL(Image*, m_ClubAvatar) = nullptr;

    void Init(const std::shared_ptr<ClubMemberVO>& member, int style);
    void Init(const std::shared_ptr<ClubVO>& club, int style);
    void InitStyle(int style);
    void SetUserAvatarSprite(const Sprite& sprite);
    void SetClubAvatarSprite(const Sprite& sprite);

private:
    void onCreate() override;
    void onDestroy() override;
    void OnSetUserImage(const GameEvent& event);

    std::shared_ptr<ClubMemberVO> m_MemberVo;
};

/// A member's line, the club's description, and the base of the other kinds.
class UIChatMessage : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL(UIChatUserHead*, m_Head) = nullptr;
    WIRED_OPTIONAL(Label*, m_MsgText) = nullptr;

    virtual void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message);
    /// The sender's head, and the message's own text. `member` may be null: a head is made from the sender.
    void Init(const std::shared_ptr<ClubMemberVO>& member, const std::shared_ptr<ClubChatMessageVO>& message);
    void InitMessage(const QString& text);
    void SetUserAvatar(const Sprite& sprite);
    void SetClubAvatar(const Sprite& sprite);
    const std::shared_ptr<ClubChatMessageVO>& message() const { return thisMessageData; }

protected:
    void onEnable() override;
    void onDisable() override { RemoveEvent(); }
    void onDestroy() override { RemoveEvent(); }
    virtual void GetRef() {}
    virtual void AddEvent() {}
    virtual void RemoveEvent();
    /// The club's member record of the sender, or one made from the message.
    static std::shared_ptr<ClubMemberVO> senderOf(const UIClubChatView& view, const ClubChatMessageVO& message);
    void showHead(const UIClubChatView& view);
    void showClubHead(const UIClubChatView& view);

    std::shared_ptr<ClubChatMessageVO> thisMessageData;

private:
    bool m_isBound = false;
};

/// The reward of a notice: a button that collects its coins once.
class UIChatRewardMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED(Button*, m_CoinsBtn) = nullptr;
    WIRED(Label*, m_CoinsRewardText) = nullptr;

protected:
    void GetRef() override;
    void AddEvent() override;
    /// Shows the button while the reward waits.
    void ApplyReward(bool isCollected);
    virtual void OnCollected();
};

class UIChatActivityMessage : public UIChatRewardMessage {
    Q_OBJECT

public:
    enum class EChatActivityType { ClubEvent, DailyMission, DonateTimer, WonJackpot };

    WIRED_OPTIONAL(Label*, m_TitleListText) = nullptr;
    WIRED(List<QQuickItem*>, m_BgAndIconList);

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
};

class UIChatPackageMessage : public UIChatRewardMessage {
    Q_OBJECT

public:
    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
};

/// A reward the team gives every club; each member collects it once.
class UIChatGlobalMessage : public UIChatRewardMessage {
    Q_OBJECT

public:
    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
};

class UIChatSeasonEndMessage : public UIChatRewardMessage {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Image*, m_ClubIcon) = nullptr;
    WIRED_OPTIONAL(Image*, m_ClubCategoryIcon) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
    virtual void InitUI(const ClubChatMessageVO& message);

protected:
    void OnCollected() override;
};

class UIChatLevelUpMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Label*, m_LevelText) = nullptr;
    WIRED_OPTIONAL(Label*, m_TitleText) = nullptr;
    WIRED_OPTIONAL(Label*, m_NumberText) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
};

class UIChatCategoryChangeMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Image*, m_ClubIcon) = nullptr;
    WIRED_OPTIONAL(Image*, m_ClubCategoryIcon) = nullptr;
    WIRED_OPTIONAL(Label*, m_MsgTextMesh02) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_Highlight) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_ArrowUP) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_ArrowDown) = nullptr;
    /// Plays "CategoryUp" or "CategoryDown" for a club that moved.
    WIRED_OPTIONAL(Animator*, m_Animator) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
    virtual void InitUI(const UIClubChatView& view, const ClubChatMessageVO& message);
};

/// A request to join: the owner accepts or refuses; others are told they may not.
class UIChatRequestMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED(Button*, m_YesButton) = nullptr;
    WIRED(Button*, m_NoButton) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
    bool isDecided() const { return m_isDecided; }

protected:
    void AddEvent() override;

private:
    void decide(bool agree);
    void setDecided();
    void setUndecided();

    std::shared_ptr<ClubMemberVO> requestMumberInfo;
    bool m_isManager = false;
    bool m_isDecided = false;
};

/// A notice of the club in plain text, coloured by its kind.
class UIChatTextMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED_OPTIONAL(Image*, m_Bg) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
};
