import QtQuick
import Vantry

// A reward of coins on its way to the balance.
FlightCourse {
    id: course

    pictureSize: 124
    sound: "reward/coins_fly"

    WelcomeCoinEffect {
        m_PathList: course.points
        m_ObjectTemplate: course.piece
        m_FindCoinLabel: true
        m_Amount: 16
        m_AnimTime: 0.8
        m_AnimInsertJumpTime: 0.04
    }
}
