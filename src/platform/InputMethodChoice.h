#pragma once

// Chooses Qt's input method before the GUI application is made, where Qt's own choice would
// crash: Qt 6.4's Wayland input context, which it takes whenever the compositor offers a
// text-input protocol and no module is configured, reaches the text input through the seat's
// input device without checking that there is one. A compositor with text input but no seat
// (no keyboard or pointer attached to a kiosk or headless session, a remote session before its
// first client) would end the program as soon as a text item takes the focus. There the compose
// module is chosen instead: dead keys and compose sequences still work; no on-screen keyboard or
// input method of the compositor can be reached without a seat anyway.
class InputMethodChoice {
public:
    // Sets QT_IM_MODULE=compose when the program will talk to such a compositor and the user
    // has set no module; reads only the platform named by QT_QPA_PLATFORM or -platform.
    static void applyBeforeApplication(int argc, char* argv[]);
};
