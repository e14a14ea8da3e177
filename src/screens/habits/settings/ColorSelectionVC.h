#pragma once

#include "ViewController.h"

#include <QPointer>
#include <QStringList>

class ColorChangeDelegate;

// The habit colour picker: the 21 habit colours as swatches, the current one marked; a choice
// goes to the listener and closes the picker, closing it chooses nothing.
class ColorSelectionVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QStringList colors READ colors CONSTANT)
    // The colour the habit has now; marked among the swatches (none when it is not one of them).
    Q_PROPERTY(QString currentColor READ currentColor NOTIFY currentColorChanged)

public:
    explicit ColorSelectionVC(QObject* parent = nullptr);

    // "habitColor1" to "habitColor21", in that order.
    static const QStringList& colors();
    QString currentColor() const { return m_currentColor; }
    void setCurrentColor(const QString& colorName);
    // Held weakly: the listener is a screen (a QObject that implements ColorChangeDelegate).
    void setColorChangeListener(QObject* listener);
    ColorChangeDelegate* colorChangeListener() const;

    Q_INVOKABLE void selectItem(int index);
    Q_INVOKABLE void onCloseButtonPressed();

signals:
    void currentColorChanged();

private:
    QPointer<QObject> m_listener;
    QString m_currentColor;
};
