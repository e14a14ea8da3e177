import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Brevant.Shell

// The look every window of the app shares: light or dark, the accent, and pages on the layer
// below the cards.
ApplicationWindow {
    id: window

    // Follows the desktop's choice as it changes (a picture of one look may set it).
    property bool dark: NamedColors.dark

    width: 390
    height: 844
    minimumWidth: 280
    minimumHeight: 560

    Material.theme: dark ? Material.Dark : Material.Light
    Material.accent: (NamedColors.dark, NamedColors.color("habitColor1"))
    // Lighter cards on a darker page, in both looks.
    Material.background: (NamedColors.dark, NamedColors.color("cardLayerBelowColor"))
    color: (NamedColors.dark, NamedColors.color("cardLayerBelowColor"))
}
