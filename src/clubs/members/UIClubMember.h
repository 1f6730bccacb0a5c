#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

class Button;
class ClubMemberVO;
class Image;
class Label;
class SocialUserPictureQueue;
class UIClubProfilePage;

/// One member of a club's list: rank, name, role, donations, league points, picture and whether they are here.
class UIClubMember : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_TextRank) = nullptr;
    WIRED(Label*, m_MemberName) = nullptr;
    WIRED(Label*, m_MemberType) = nullptr;
    WIRED(Label*, m_DonateCoins) = nullptr;
    WIRED(Label*, m_LeaguePoints) = nullptr;
    WIRED_OPTIONAL(Label*, m_TextLevel) = nullptr;
    WIRED_OPTIONAL(Image*, m_Icon) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_OnlineState) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_LightImage) = nullptr;
    WIRED(QQuickItem*, m_HightLigt1) = nullptr;
    WIRED(Button*, m_ShowProfile) = nullptr;

    void ShowMember(const std::shared_ptr<ClubMemberVO>& member);
    void SetProfilePage(UIClubProfilePage* page);
    void HightLight(Action onComplete);
    void UpdateRank();
    void UpdateDonation();
    void UpdateLeaguePoints();
    void SetOnlineState();
    /// A picture that arrives for a row that has moved on to another member is dropped.
    void SetHeadIcon(const QString& userId, const Sprite& picture);
    void Hide() { setActive(false); }
    /// Asks the queue for the member's picture, when the member has one to fetch.
    void QueuePicture(SocialUserPictureQueue* queue);

    std::shared_ptr<ClubMemberVO> MemberVO;

private:
    void onCreate() override;

    Ref<UIClubProfilePage> m_ProfilePage;
    Sprite m_Picture;
    /// Alternates the rows' stripes for the whole run.
    static inline int m_Index = 1;
};
