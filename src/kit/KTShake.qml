import QtQuick

// Shakes its target sideways (10 px, three times, 0.07 s each way), as a refused action does.
SequentialAnimation {
    id: shake

    property Item target
    property real originX: 0

    ScriptAction { script: shake.originX = shake.target.x }
    NumberAnimation { target: shake.target; property: "x"; to: shake.originX - 10; duration: 35 }
    SequentialAnimation {
        loops: 3
        NumberAnimation { target: shake.target; property: "x"; to: shake.originX + 10; duration: 70 }
        NumberAnimation { target: shake.target; property: "x"; to: shake.originX - 10; duration: 70 }
    }
    NumberAnimation { target: shake.target; property: "x"; to: shake.originX; duration: 35 }
}
