#pragma once

class QQuickWindow;

// `brevant --self-test`: loads the whole UI once on a throw-away data directory and fails on
// any QML warning.
class SelfTest {
public:
    // Points the data and config directories at a fresh temporary place; call before the app
    // object exists.
    static void prepareEnvironment();
    // Starts collecting warnings; call before the UI loads.
    static void install();
    // Puts the loaded window through what a user does to it (the store-error dialog, the
    // narrowest and widest window, the onboarding pressed through to the habit list), then
    // quits with 0 when no QML warning came up.
    static void run(QQuickWindow* window);
    // The exit status: 0 when the UI loaded without a warning.
    static int finish(bool windowShown);
};
