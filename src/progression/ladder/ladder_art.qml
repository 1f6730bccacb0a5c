import QtQuick
import Vantry

// The template of the bundle "ladder_asset". The server asks for a picture by the name of its file.
Item {
    id: art

    property var leagues: []
    property var roads: []
    property var bonuses: []

    LadderAssetConfig { m_LadderIcons: art.leagues; m_LadderBonusBg: art.roads; m_LadderBonus: art.bonuses }
}
