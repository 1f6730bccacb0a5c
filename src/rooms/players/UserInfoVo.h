#pragma once

#include <QString>

namespace smartfox {
class Object;
struct User;
} // namespace smartfox

/// One player of a room.
struct UserInfoVo {
    UserInfoVo() = default;
    explicit UserInfoVo(const smartfox::User& user);
    /// From a reply, which knows neither the user's number nor the camera.
    explicit UserInfoVo(const smartfox::Object& user);

    /// Robots are told by their short ids.
    void IsItRobot();
    void SetIsMe(const QString& userID) { m_ItIsMe = m_UserID == userID; }

    /// The game server's number for the user.
    int m_Id = 0;
    QString m_UserID;
    bool m_IsRobotUser = false;
    QString m_Name;
    QString m_Platform;
    QString m_PlatformId;
    QString m_Pic;
    bool m_ItIsMe = false;
    bool m_CameraIsOpen = false;
    int m_VideoRotationAngle = 0;
};
