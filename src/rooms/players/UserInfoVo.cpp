#include "rooms/players/UserInfoVo.h"

#include "core/localization/Localization.h"
#include "rooms/connection/VariableConfig.h"
#include "smartfox/Room.h"

namespace {

constexpr int k_LongestRobotId = 7;
constexpr int k_GuestDigits = 4;

void readProfile(UserInfoVo& player, const smartfox::Object& fields)
{
    player.m_Name = fields.getString(VariableConfig::NAME, {});
    player.m_Platform = fields.getString(VariableConfig::PLATFORM, {});
    player.m_PlatformId = fields.getString(VariableConfig::PLATFORMID, {});
    player.m_Pic = fields.getString(VariableConfig::PIC, {});
    player.IsItRobot();
}

} // namespace

UserInfoVo::UserInfoVo(const smartfox::User& user)
    : m_Id(user.id), m_UserID(user.name), m_ItIsMe(user.isMe),
      m_CameraIsOpen(user.variables.getBool(VariableConfig::CAMERA_ISOPEN, false)),
      m_VideoRotationAngle(user.variables.getInt(VariableConfig::VIDEO_ROTATION_ANGLE, 0))
{
    // Needs m_UserID to be set already, because it ends by judging the robot flag from it.
    readProfile(*this, user.variables);
    if (m_Name.isEmpty()) {
        // An external uid ending in 5678 gives the localized guest text followed by 5678; a
        // shorter uid is used whole.
        m_Name = Localization::Localize(VariableConfig::GUEST_LOGIN) +
                 user.variables.getString(VariableConfig::EXTERNAL_UID, {}).right(k_GuestDigits);
    }
}

UserInfoVo::UserInfoVo(const smartfox::Object& user) : m_UserID(user.getString("userId"))
{
    readProfile(*this, user);
}

void UserInfoVo::IsItRobot()
{
    // Seven characters still make a robot and eight do not; an empty id counts as a robot too.
    m_IsRobotUser = m_UserID.size() <= k_LongestRobotId;
}
