#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

class Button;
class ClubVO;
class Image;
class Label;

/// One club of a list: its icon, category, name, join type, members and league points.
class UIClubBtn : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Icon) = nullptr;
    WIRED(Image*, m_SeasonLevelIcon) = nullptr;
    WIRED(Label*, m_ClubName) = nullptr;
    WIRED(Label*, m_InviteType) = nullptr;
    WIRED(Label*, m_MemberAcount) = nullptr;
    WIRED(Label*, m_LeaguePoints) = nullptr;
    WIRED(Label*, m_Level) = nullptr;
    WIRED(Button*, m_Button) = nullptr;
    // The season's ranking adds these.
    WIRED_OPTIONAL(Label*, m_RankText) = nullptr;
    WIRED_OPTIONAL(Label*, m_RankTextMesh) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_UpIcon) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_KeepIcon) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_DownIcon) = nullptr;
    WIRED_OPTIONAL(QQuickItem*, m_HighLightImage) = nullptr;

    void ShowButton(const std::shared_ptr<ClubVO>& club);
    void Show(const std::shared_ptr<ClubVO>& club, const Sprite& icon, const Sprite& category);
    void HideButton() { setActive(false); }
    void SetClubIcon(const Sprite& icon);
    void SetClubCategoryIcon(const Sprite& icon);
    /// Lights the row up three times, then calls `done`.
    void HightLight(Action done);
    /// Pressing the row calls it with the row's club.
    void SetClickAction(std::function<void(const std::shared_ptr<ClubVO>&)> action) { m_onClick = std::move(action); }
    std::shared_ptr<ClubVO> club() const { return m_ClubVO; }

private:
    void onCreate() override;

    std::shared_ptr<ClubVO> m_ClubVO;
    std::function<void(const std::shared_ptr<ClubVO>&)> m_onClick;
};
