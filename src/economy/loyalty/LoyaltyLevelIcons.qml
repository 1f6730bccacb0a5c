import QtQuick
import Vantry

// The badge of each loyalty level.
LoyaltyIconConfig {
    readonly property list<LoyaltyLevelIconPair> pairs: [
        LoyaltyLevelIconPair { id: pupils; level: 0; icon: "leagues/bronze" },
        LoyaltyLevelIconPair { id: students; level: 1; icon: "leagues/silver" },
        LoyaltyLevelIconPair { id: professor; level: 2; icon: "leagues/gold" },
        LoyaltyLevelIconPair { id: bachelor; level: 3; icon: "leagues/platinum" },
        LoyaltyLevelIconPair { id: master; level: 4; icon: "leagues/diamond" },
        LoyaltyLevelIconPair { id: vantry; level: 5; icon: "icons/gem" },
        LoyaltyLevelIconPair { id: beyond; level: 6; icon: "icons/crown" }
    ]
    loyaltyIcons: [pupils, students, professor, bachelor, master, vantry, beyond]
}
