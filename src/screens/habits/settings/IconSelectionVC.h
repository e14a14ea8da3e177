#pragma once

#include "ViewController.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class IconChangeDelegate;

// The habit icon picker: every icon tinted with the given colour; a choice goes to the
// listener and closes the picker, closing it chooses nothing.
class IconSelectionVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QColor iconsColor READ iconsColor NOTIFY iconsColorChanged)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)

public:
    explicit IconSelectionVC(QObject* parent = nullptr);

    QColor iconsColor() const { return m_iconsColor; }
    void setIconsColor(const QColor& color);
    static const QStringList& icons();
    // Held weakly: the listener is a screen (a QObject that implements IconChangeDelegate).
    void setIconChangeListener(QObject* listener);
    IconChangeDelegate* iconChangeListener() const;

    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void onCloseButtonPressed();

signals:
    void iconsColorChanged();

private:
    QColor m_iconsColor;
    QPointer<QObject> m_listener;
};
