import QtQuick
import Vantry

GiftsReceivedWindow { objectName: "popup_receive_gifts" }
