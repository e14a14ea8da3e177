import QtQuick

// A loader for a view that a launch may never show: its file is read only when the loader
// first becomes active, not when the screen around it is made. `properties` are handed to
// the view when it is made (required properties included). Give `url` through
// Qt.resolvedUrl: a plain name would be looked up beside this file.
Loader {
    property url url
    property var properties: ({})

    Component.onCompleted: setSource(url, properties)
}
