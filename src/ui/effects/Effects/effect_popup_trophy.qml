import Vantry

FlightCourse {
    id: course

    picture: "icons/trophy"
    sound: "reward/trophy"

    CommonEffect {
        m_PathList: course.points
        m_ObjectTemplate: course.piece
        m_FindEndObj: true
        m_EndObjTag: "TrophyBalance"
    }
}
