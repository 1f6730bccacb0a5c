pragma Singleton
import QtQuick
import Vantry

// Every colour, font and measure of the game's look. docs/kit.md shows how they are used.
QtObject {
    // Text on cream
    readonly property color ink: "#4a1d78"
    readonly property color inkSoft: "#94694f"
    readonly property color good: "#1f922b"
    readonly property color bad: "#e02448"

    // Text on violet
    readonly property color light: "#ffffff"
    readonly property color lightSoft: "#dcc6ff"
    readonly property color gold: "#ffcb2b"
    readonly property color goldLight: "#fff6b0"

    // Surfaces
    readonly property color paper: "#fffdf6"
    readonly property color cream: "#fff3da"
    readonly property color creamDark: "#f3d9ae"
    readonly property color creamEdge: "#d9ad72"
    readonly property color violet: "#5a1fb0"
    readonly property color violetDark: "#35107c"
    readonly property color night: "#220a52"
    readonly property color scrim: "#c4120430"
    readonly property color shadow: "#5514042e"
    readonly property color glass: "#a61a0644"
    readonly property color glassEdge: "#99c497ff"
    readonly property color gloss: "#80ffffff"
    readonly property color glossFaint: "#14ffffff"

    // A tone is the five shades of one glossy material. Pieces take it by name: `tone: "gold"`.
    readonly property var tones: ({
        go: shades("#b8f763", "#5fd52e", "#2fa927", "#1a7d24", "#0c4a1c"),
        gold: shades("#fff08a", "#ffc626", "#fb9a0e", "#d06a08", "#7a3504"),
        violet: shades("#d3a0ff", "#a352f8", "#7c2fe0", "#561aae", "#2e0c6e"),
        danger: shades("#ff9a94", "#f8475a", "#d91f45", "#a30d35", "#5e0624"),
        blue: shades("#94deff", "#30a6ff", "#1a76ec", "#124fbd", "#0b2a78"),
        pink: shades("#ff9fd8", "#fb48a8", "#dc2088", "#a8126a", "#620840"),
        orange: shades("#ffd27a", "#ff9d1f", "#f2720f", "#c24e08", "#722804"),
        plain: shades("#ffffff", "#fff6e2", "#f6dfb8", "#d9ad72", "#8a5a30"),
        grey: shades("#dedbe8", "#b4afc6", "#9993b0", "#767090", "#4a4563")
    })

    readonly property var columnLetters: ["B", "I", "N", "G", "O"]
    readonly property var columnTones: ["blue", "danger", "orange", "go", "violet"]
    readonly property var columnColors: columnTones.map(name => tones[name].dark)

    readonly property string titleFont: "Lato"
    readonly property int titleWeight: Font.Black
    readonly property string bodyFont: "Quicksand"
    readonly property int bodyWeight: Font.Bold

    readonly property int textTiny: 30
    readonly property int textSmall: 36
    readonly property int textBody: 44
    readonly property int textLarge: 56
    readonly property int textTitle: 72
    readonly property int textHuge: 120

    readonly property int radiusSmall: 20
    readonly property int radius: 36
    readonly property int radiusLarge: 64

    readonly property int spaceSmall: 12
    readonly property int space: 24
    readonly property int spaceLarge: 48
    readonly property int tapSize: 110
    readonly property int outline: 5

    // Milliseconds
    readonly property int quick: 120
    readonly property int smooth: 320

    readonly property KitSounds sounds: KitSounds {}

    function shades(light, base, dark, lip, edge) {
        return { light, base, dark, lip, edge }
    }

    // 0 for B to 4 for O.
    function columnOf(ball) {
        return Math.max(0, Math.min(4, Math.floor((ball - 1) / 15)))
    }

    // A number from 0 to 1 that looks random but is the same every time, so that screenshots repeat.
    function scatter(index, salt) {
        const wave = Math.sin(index * 12.9898 + salt * 78.233 + 1) * 43758.5453
        return wave - Math.floor(wave)
    }
}
