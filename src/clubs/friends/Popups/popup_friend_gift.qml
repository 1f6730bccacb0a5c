import QtQuick
import Vantry

// The lobby's banners open the gift centre under this name.
GiftCenterWindow { objectName: "popup_friend_gift" }
