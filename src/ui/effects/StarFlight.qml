import QtQuick
import Vantry

// The double-experience star on its way to the player's header.
FlightCourse {
    id: course

    picture: "icons/double_xp"
    pictureSize: 260
    swing: -200
    sound: "reward/sparkle"

    DoubleXpEffect { m_PathList: course.points; m_ObjectTemplate: course.piece; m_FindDoubleXpStar: true }
}
