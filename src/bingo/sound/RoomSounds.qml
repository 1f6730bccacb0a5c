import QtQuick
import Vantry

// Everything that a room plays, with the caller speaking one language.
SoundTable {
    // "en", "pt" or "es".
    property string language: "en"

    clips: {
        const voice = "voice/" + language + "/"
        const all = {
            "mpb_bgm": "music/room",
            "mpb_round_start": "room/round_start",
            "mpb_round_end": voice + "round_end",
            "mpb_right_number_clicked": "room/daub",
            "mpb_wrong_number_clicked": "room/daub_wrong",
            "mpb_bingo_reduced": "room/bingo_other",
            "powerup_activate": "room/powerup_use",
            "Bingo": voice + "bingo"
        }
        for (let ball = 1; ball <= 75; ++ball)
            all[ball] = voice + ball
        return all
    }
}
