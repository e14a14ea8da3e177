#pragma once

#include <QString>
#include <QtPlugin>

// A screen that lets the user pick a habit icon learns the choice through this.
class IconChangeDelegate {
public:
    virtual ~IconChangeDelegate() = default;
    virtual void iconChanged(const QString& iconName) = 0;
};

#define IconChangeDelegate_iid "app.brevant.IconChangeDelegate"
Q_DECLARE_INTERFACE(IconChangeDelegate, IconChangeDelegate_iid)
