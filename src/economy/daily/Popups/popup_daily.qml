import QtQuick
import Vantry

PopupWindow {
    id: window

    titleKey: "daily_bonus_title"
    dark: true
    spacing: Theme.space
    popup: DailyPopupController {
        m_LobbyMusic: "music/lobby"
        m_OpenSound: "reward/sparkle"
        // The strip's only way forward is today's tile.
        m_AllowBackgroundClose: false
    }
    behind: Rectangle { id: dark; anchors.fill: parent; color: Theme.night; opacity: 0.6 }

    Title { id: heading; objectName: "heading"; width: parent.width; height: 90; opacity: 0; golden: true; key: "daily_strip_title" }
    Item {
        width: parent.width
        height: 300

        DailyPopupView {
            m_LightsOn: "reward/sparkle"
            m_MusicLoop: "music/loading"
            m_TileOpen: "ui/popup_open"
            m_Grid: grid
            m_TodayTemplate: today
            m_DarkBackgroundToAnimate: dark
            m_DailyBonusTitleToAnimate: heading
        }
        VOSource {}

        Item {
            id: grid
            anchors.fill: parent

            Repeater {
                model: 5

                StripDay {
                    id: tile
                    objectName: "day_" + (index + 1)
                    // Gaps wide enough for today's tile, which stands 25 inwards on the first and last day.
                    x: index * 178
                    day: index + 1

                    DailyPopupDayViewPresenter { m_DayNumber: tile.day; m_DayCoinAmount: tile.amount; m_Darken: tile.darken; m_Arrow: tile.arrow }
                }
            }
        }
        Component {
            id: today

            StripDay {
                id: tile
                objectName: "today"
                today: true

                DailyPopupTodayViewPresenter {
                    m_DayCoinAmount: tile.amount
                    m_DayCoinAmountOutline: tile.amountOutline
                    m_CoinsText: tile.coins
                    m_CoinsTextOutline: tile.coinsOutline
                    m_Button: tap
                    m_ButtonAlphaToTint: tile
                    m_NextDayArrow: tile.arrow
                    m_EffectLoyaltyExtraCoins: "loyalty_extra_coins"
                    m_EffectPosition: badgePlace
                    m_EffectPositionDay5: badgePlaceDay5
                }
                Tappable { id: tap; objectName: "collect"; anchors.fill: parent; sound: "reward/coin" }
                Pulse { target: tile }
                // The loyalty badge (260 across) rises at under half its size on today's outer top corner, like a
                // sticker: clear of the day's name, its number and the amount that it raises, and of the next day.
                // On the last day it takes the corner on the right, where the strip ends.
                Item { id: badgePlace; objectName: "badge_place"; x: -75; y: -62; scale: 0.42; transformOrigin: Item.TopLeft }
                Item { id: badgePlaceDay5; objectName: "badge_place_day5"; x: tile.width + 75 - 260 * scale; y: -62; scale: 0.42; transformOrigin: Item.TopLeft }
            }
        }
    }
    Caption { width: parent.width; light: true; key: "daily_strip_text" }
}
