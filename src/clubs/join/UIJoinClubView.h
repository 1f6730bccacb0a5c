#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

class Button;
class ClubVO;
class Image;
class Label;
class SocialUserPictureQueue;
class UIClubMember;
class UIClubTutorial;

/// A club seen from outside: its details and members, with one of join, request or full. A request sent today is
/// remembered on the phone, so that club's button stays pending for the rest of the day.
class UIJoinClubView : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_ClubLevel) = nullptr;
    WIRED(Label*, m_ClubName) = nullptr;
    WIRED(Label*, m_InviteType) = nullptr;
    WIRED(Label*, m_TextDesc) = nullptr;
    WIRED(Label*, m_TextDonateCoins) = nullptr;
    WIRED(Label*, m_TextLeaguePoints) = nullptr;
    WIRED(Image*, m_LevelBar) = nullptr;
    WIRED(Image*, m_ClubIcon) = nullptr;
    WIRED(Button*, m_JoinBtn) = nullptr;
    WIRED(Button*, m_RequestBtn) = nullptr;
    WIRED(Label*, m_RequestBtnText) = nullptr;
    WIRED(Button*, m_FullBtn) = nullptr;
    WIRED(Button*, m_BackBtn) = nullptr;
    WIRED(QQuickItem*, m_MemberParent) = nullptr;
    WIRED(Template, m_MemberTemplate);
    WIRED_OPTIONAL(UIClubTutorial*, m_TutorialJoin) = nullptr;
    WIRED_OPTIONAL(UIClubTutorial*, m_TutorialRequest) = nullptr;

    void Init(std::function<void(const std::shared_ptr<ClubVO>&)> onJoin, Action onBack);
    void Show(const std::shared_ptr<ClubVO>& club);
    void SetClubIcon(const Sprite& icon);
    /// The club server has taken a request to the club.
    void OnRequestSent(qint64 clubId);
    void OnRequestFinished();

    /// Whether the club was asked today; a new day forgets the requests of the last.
    static bool IsRequested(int clubId);

private:
    void onCreate() override;

    std::shared_ptr<ClubVO> m_ClubVO;
    std::function<void(const std::shared_ptr<ClubVO>&)> OnJoin;
    Action m_onBack;
    List<Ref<UIClubMember>> m_ClubMembers;
    Ref<SocialUserPictureQueue> m_Queue;
};
