import QtQuick
import Vantry

// The lobby's banners open the same popup under this name.
GiftsReceivedWindow { objectName: "popup_friend_gift" }
