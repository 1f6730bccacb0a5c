import Vantry

FlightCourse {
    id: course

    LevelUpCoinEffect {
        m_PathList: course.points
        m_ObjectTemplate: course.piece
        m_FindCoinLabel: true
        m_FlyingCoinsSound: "reward/coins_fly"
    }
}
