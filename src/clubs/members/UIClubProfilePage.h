#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

class Button;
class ClubMemberVO;
class Image;
class InputField;
class Label;

/// A member's page in the club: picture, level, donations, league points, date of joining, favourite games and
/// comment, with the leader's kick. The player edits only their own comment, which is sent when the page closes.
class UIClubProfilePage : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_HeadIcon) = nullptr;
    WIRED(Label*, m_TextName) = nullptr;
    WIRED(Label*, m_TextLevel) = nullptr;
    WIRED(Label*, m_Donate) = nullptr;
    WIRED(Label*, m_LeaguePoints) = nullptr;
    WIRED(Label*, m_JoinClubDate) = nullptr;
    WIRED(InputField*, m_TextMind) = nullptr;
    WIRED(Button*, m_KickBtn) = nullptr;
    WIRED(Button*, m_ReportBtn) = nullptr;
    WIRED(QQuickItem*, m_ReportPopup) = nullptr;
    WIRED(QQuickItem*, m_FavoriteGameText) = nullptr;
    WIRED(List<Button*>, m_GameButtons);

    void Init(std::function<void(const QString&)> toKick, bool isAdmin, std::function<void(const QString&)> changeMind);
    void Show(const std::shared_ptr<ClubMemberVO>& member, const Sprite& picture);
    /// The server has kept a member's new comment.
    void OnCommentChanged(const ClubMemberVO& member);
    Q_INVOKABLE void Close() { setActive(false); }
    /// Shows the report form for the member shown.
    Q_INVOKABLE void ReportMember();
    QString shownUserId() const { return m_UserID; }

private:
    void onCreate() override;
    void onDisable() override;
    void showFavouriteGames(const ClubMemberVO& member);

    std::shared_ptr<ClubMemberVO> m_Member;
    QString m_UserID;
    bool m_IsAdmin = false;
    std::function<void(const QString&)> m_ToKick;
    std::function<void(const QString&)> m_ChangeMind;
};
