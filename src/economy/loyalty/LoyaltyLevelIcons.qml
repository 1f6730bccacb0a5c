import QtQuick
import Vantry

// The badge of each loyalty level.
LoyaltyIconConfig {
    readonly property list<LoyaltyLevelIconPair> pairs: [
        LoyaltyLevelIconPair { id: pupils; level: 0; icon: "loyalty/level_0" },
        LoyaltyLevelIconPair { id: students; level: 1; icon: "loyalty/level_1" },
        LoyaltyLevelIconPair { id: professor; level: 2; icon: "loyalty/level_2" },
        LoyaltyLevelIconPair { id: bachelor; level: 3; icon: "loyalty/level_3" },
        LoyaltyLevelIconPair { id: master; level: 4; icon: "loyalty/level_4" },
        LoyaltyLevelIconPair { id: vantry; level: 5; icon: "loyalty/level_5" },
        LoyaltyLevelIconPair { id: beyond; level: 6; icon: "loyalty/level_6" }
    ]
    loyaltyIcons: [pupils, students, professor, bachelor, master, vantry, beyond]
}
