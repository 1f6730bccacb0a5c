import QtQuick
import Vantry

// The coins of a broken pig, on their way to the balance.
FlightCourse {
    id: course

    pictureSize: 124
    sound: "reward/coins_fly"

    PigBankCoinsEffect {
        m_PathList: course.points
        m_ObjectTemplate: course.piece
        m_FindCoinLabel: true
        m_Amount: 20
        m_AnimTime: 0.8
        m_AnimInsertJumpTime: 0.04
    }
}
