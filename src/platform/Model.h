#pragma once

#include <QString>

// The kind of machine the app runs on, as the feedback mail names it: the maker's product
// name, or "?unrecognized?" when the machine does not say.
struct Model {
    QString rawValue;

    static Model unrecognized() { return {QStringLiteral("?unrecognized?")}; }
    bool isUnrecognized() const { return rawValue == unrecognized().rawValue; }
};
