// Who sits on which of the room's partner panels.
#include "rooms/blackout/Blackout.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/Consts.h"
#include "core/assets/AssetManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/root/SocialEngine.h"
#include "rooms/blackout/PartnerUI.h"
#include "rooms/connection/SFSMultiplayerServer.h"
#include "rooms/players/AvatarAssetConfig.h"

PartnerUI* Blackout::partnerShowing(const QString& userID) const
{
    // Gives null when no panel shows the user, which callers have to check.
    return m_Partners.firstWhere([&](const PartnerUI* panel) { return panel->shows(userID); });
}

void Blackout::showWaitingUsers(const List<UserInfoVo>& users)
{
    for (int i = 0; i < m_Partners.count(); ++i) {
        if (users.hasIndex(i))
            m_Partners[i]->Init(users[i], *m_Queue);
        else
            m_Partners[i]->SetWaitStatus();
    }
}

void Blackout::seatUsers(const std::function<void(PartnerUI&, const UserInfoVo&)>& seat)
{
    List<UserInfoVo> users = m_Server->GetUsers();
    // The player goes to the first panel by trading places with whoever was there: A, B, me
    // becomes me, B, A.
    if (const auto own = std::ranges::find_if(users, &UserInfoVo::m_ItIsMe); own != users.end())
        std::iter_swap(users.begin(), own);

    for (int i = 0; i < m_Partners.count(); ++i) {
        PartnerUI& panel = *m_Partners[i];
        // Panels without a user are switched off, and OnUserEnterGame looks for just such a panel
        // when somebody arrives late.
        panel.setActive(users.hasIndex(i));
        if (users.hasIndex(i))
            seat(panel, users[i]);
        else
            panel.SetWaitStatus();
    }
}

void Blackout::connectPartner(PartnerUI& panel, const UserInfoVo& user)
{
    // A late arrival may be heard after the room was left, and there is no video without one.
    const smartfox::RoomPtr room = m_Server->GetRoom();
    if (!room)
        return QA::Log("#Blackout# No room to see the partner in: " + user.m_UserID);
    // The camera state and rotation are handed over before the video is set up with the room's id.
    panel.SSetCameraIsOpen(user.m_CameraIsOpen);
    panel.SSetVideoRotationAngle(user.m_VideoRotationAngle);
    panel.InitCameraVideo(room->id);
}

void Blackout::startPartner(PartnerUI& panel, const UserInfoVo& user)
{
    // Somebody left between the join and the deal, and the others move up.
    const bool hasMoved = !panel.shows(user.m_UserID);
    // Init makes the panel show this user, so whether the user has moved had to be settled
    // beforehand. An unchanged panel keeps the video connection it has.
    panel.Init(user, *m_Queue);
    if (hasMoved)
        connectPartner(panel, user);
    panel.SetTime(m_LeftTime);
    panel.StartRefreshTime();
    if (user.m_IsRobotUser) {
        panel.SetIsRobot();
        SetRobotAvatar(&panel);
    }
}

void Blackout::SetRobotAvatar(Ref<PartnerUI> panel)
{
    // With the table loaded, a random picture is asked for directly. Otherwise the table is loaded
    // first and onLoaded calls this method again, which then takes this branch.
    if (m_RobotAvatarConfig) {
        const auto show = [panel](const Sprite& picture) { panel->SetHeadIcon(picture); };
        return m_RobotAvatarConfig.prototype<AvatarAssetConfig>()->GetRandomAvatar(*this, show);
    }
    const auto onLoaded = [this, panel](const Template& avatars) {
        // Without a usable table the method gives up here and the panel keeps its present icon.
        // Calling again would only start another load.
        if (!avatars.prototype<AvatarAssetConfig>())
            return;
        // A second table would hand out the same faces again.
        if (!m_RobotAvatarConfig)
            m_RobotAvatarConfig = avatars;
        SetRobotAvatar(panel);
    };
    const QString name = ABAssetNameConst::AvatarAsset;
    startTask(AssetManager::instance->GetAssetBundleByName(name, name, onLoaded));
}

void Blackout::OnUserEnterGame(const MultiplayerUserEnterGame& event)
{
    const UserInfoVo& user = event.m_UserInfo;
    QA::Log("#Blackout# Enter room! userID: " + user.m_UserID);
    PartnerUI* panel = m_Partners.firstWhere([](const PartnerUI* each) { return !each->isActiveSelf(); });
    // The arrival is dropped when no panel is free, or when the user already has one, so nobody is
    // shown twice.
    if (!panel || partnerShowing(user.m_UserID))
        return;

    QA::Log("#Blackout# Delay join room: " + user.m_UserID);
    panel->Init(user, *m_Queue);
    connectPartner(*panel, user);
    panel->StartRefreshTime();
}

void Blackout::OnUserExitGame(const Dict& exit)
{
    // The panel stays, since the result still lists who has left.
    QA::Log("#Blackout# Exit room! userID: " + exit["userID"].text());
}

void Blackout::OnUserClickVideoSwitch(bool isOpen)
{
    SettingsVO settings;
    // The setting is written first and read back for the backend; the room server is told last.
    settings.setCameraCall(isOpen);
    SocialEngine::backend().SaveCameraCall(settings.LocalCameraCall());
    m_Server->SetSelfCameraIsOpenToUserVar();
}

List<RankUser> Blackout::namedResults() const
{
    List<RankUser> lines = m_Server->GetRankUsers();
    for (RankUser& line : lines) {
        // Name and picture come from the panel, so the result matches what was seen during play. A
        // user without a panel keeps what the server sent.
        if (const PartnerUI* panel = partnerShowing(line.UserID)) {
            line.UserName = panel->userName();
            line.HeadIcon = panel->GetHeadIcon();
        }
    }
    return lines;
}
