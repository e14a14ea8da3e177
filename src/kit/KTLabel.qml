import QtQuick
import QtQuick.Controls

// The label every screen uses. Its text is shown as written: names, notes and titles come from
// the user or from a restored file, and detected markup would let such a text pull in images
// from the network or restyle the screen. A view that composes rich text itself sets
// textFormat to Text.RichText and escapes what it inserts.
Label {
    textFormat: Text.PlainText
}
