import QtQuick
import Vantry

GiftCenterWindow { objectName: "popup_send_gifts" }
