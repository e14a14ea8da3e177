#pragma once

// The app's QML modules are linked in statically; calling this once keeps their plugins in
// the executable (a static library drops what nothing refers to).
class QmlModules {
public:
    static void import();
};
