import Vantry

FlightCourse {
    id: course

    picture: "icons/chip"
    pictureSize: 190
    swing: -260
    sound: "reward/chips_fly"

    RewardChipsEffect { m_PathList: course.points; m_ObjectTemplate: course.piece; m_FindCoinLabel: true }
}
