import QtQuick
import Brevant.Shell

// What dims the screen behind a sheet or an alert: darker than the page in both looks (the
// style's own dimming lightens a dark screen).
Rectangle {
    color: NamedColors.dark ? Qt.rgba(0, 0, 0, 0.6) : Qt.rgba(0, 0, 0, 0.35)
}
