import QtQuick
import QtQuick.Controls

// An action of a KTMenu: named by its title and chosen through the accessible press action
// as by a click (which also closes the menu).
MenuItem {
    id: item

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
}
