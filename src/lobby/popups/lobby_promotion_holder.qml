import QtQuick
import Vantry

// Keeps the template of a promotion's banner, for a lobby that shows promotions of its own.
Item {
    PromotionController { m_PromotionPrefab: "lobby_banner" }
}
