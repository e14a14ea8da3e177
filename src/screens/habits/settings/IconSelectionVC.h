#pragma once

#include "ViewController.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class IconChangeDelegate;

// The habit icon picker: every icon tinted with the given colour, the current one marked; a
// choice goes to the listener and closes the picker, closing it chooses nothing.
class IconSelectionVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QColor iconsColor READ iconsColor NOTIFY iconsColorChanged)
    Q_PROPERTY(QStringList icons READ icons CONSTANT)
    // The icon the habit has now; marked in the grid (none when it is not among the icons).
    Q_PROPERTY(QString currentIcon READ currentIcon NOTIFY currentIconChanged)

public:
    explicit IconSelectionVC(QObject* parent = nullptr);

    QColor iconsColor() const { return m_iconsColor; }
    void setIconsColor(const QColor& color);
    static const QStringList& icons();
    QString currentIcon() const { return m_currentIcon; }
    void setCurrentIcon(const QString& iconName);
    // Held weakly: the listener is a screen (a QObject that implements IconChangeDelegate).
    void setIconChangeListener(QObject* listener);
    IconChangeDelegate* iconChangeListener() const;

    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void onCloseButtonPressed();

signals:
    void iconsColorChanged();
    void currentIconChanged();

private:
    QColor m_iconsColor;
    QString m_currentIcon;
    QPointer<QObject> m_listener;
};
