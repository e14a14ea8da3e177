import QtQuick
import QtQuick.Controls

// A tab whose screen is still to come: an empty page.
Page {
    required property QtObject controller
    background: null
}
