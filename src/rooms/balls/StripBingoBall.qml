import QtQuick
import Vantry

// A called ball of the classic room.
Item {
    width: 140
    height: width

    BingoBall { m_SpriteNumbers: face.looks }
    StripFace { id: face }
}
