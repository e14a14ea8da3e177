#pragma once

// `brevant --self-test`: loads the whole UI once on a throw-away data directory and fails on
// any QML warning.
class SelfTest {
public:
    // Points the data and config directories at a fresh temporary place; call before the app
    // object exists.
    static void prepareEnvironment();
    // Starts collecting warnings; call before the UI loads.
    static void install();
    // The exit status: 0 when the UI loaded without a warning.
    static int finish(bool windowShown);
};
