#pragma once

#include <QString>
#include <QtPlugin>

// A screen that lets the user pick a habit colour learns the choice through this.
class ColorChangeDelegate {
public:
    virtual ~ColorChangeDelegate() = default;
    virtual void colorChanged(const QString& colorName) = 0;
};

#define ColorChangeDelegate_iid "app.brevant.ColorChangeDelegate"
Q_DECLARE_INTERFACE(ColorChangeDelegate, ColorChangeDelegate_iid)
