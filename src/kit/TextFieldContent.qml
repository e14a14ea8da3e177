import QtQuick
import QtQuick.Controls
import Brevant.Kit
import Brevant.Shell

// The text field of a text-input alert, bound to its TextInputDialog.
TextField {
    id: field
    objectName: "textInputField"

    required property TextInputDialog model

    leftInset: 16
    rightInset: 16
    leftPadding: 20
    rightPadding: 20
    text: model.text
    maximumLength: AppMetrics.maxTextLength
    inputMethodHints: model.decimalKeypad ? Qt.ImhFormattedNumbersOnly
                    : !model.autoCapitalize ? Qt.ImhNoAutoUppercase
                    : Qt.ImhNone
    // The decimal keypad: digits and one decimal mark, a point or a comma, as the money rule
    // reads either.
    validator: model.decimalKeypad ? decimalKeys : null
    RegularExpressionValidator {
        id: decimalKeys
        regularExpression: /[0-9]*([.,][0-9]{0,2})?/
    }
    // Read as what the alert asks for.
    Accessible.name: model.title
    onTextEdited: model.text = text
    Keys.onReturnPressed: (event) => { event.accepted = !model.returnPressed() }
    Keys.onEnterPressed: (event) => { event.accepted = !model.returnPressed() }
    Component.onCompleted: {
        forceActiveFocus()
        if (model.selectAllOnShow)
            selectAll()
    }
}
