/*
 * Declares a controller for tab screens that QML can read but cannot create. Its properties expose
 * the tabs, the selected index and two tint colours, and both tints share one change signal.
 */
#pragma once

#include "ViewController.h"

#include <QList>

// Screens side by side behind a tab bar; each tab shows its screen's tab title and icon.
class TabBarController : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created in C++")
    Q_PROPERTY(QList<QObject*> viewControllers READ viewControllerObjects NOTIFY tabsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QColor unselectedTintColor READ unselectedTintColor WRITE setUnselectedTintColor NOTIFY tintsChanged)
    Q_PROPERTY(QColor selectedTintColor READ selectedTintColor WRITE setSelectedTintColor NOTIFY tintsChanged)

public:
    explicit TabBarController(const QUrl& viewSource = {}, QObject* parent = nullptr);

    QList<ViewController*> viewControllers() const { return m_tabs; }
    // The same tabs, in the same order, as plain QObjects for the QML property.
    QList<QObject*> viewControllerObjects() const;
    void setViewControllers(const QList<ViewController*>& controllers);
    // QList::value returns null for an index outside the list, so this is null when there are no
    // tabs.
    ViewController* selectedViewController() const { return m_tabs.value(m_selected); }

    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QColor unselectedTintColor() const { return m_unselected; }
    void setUnselectedTintColor(const QColor& color);
    QColor selectedTintColor() const { return m_selectedTint; }
    void setSelectedTintColor(const QColor& color);

signals:
    void tabsChanged();
    void selectedIndexChanged();
    void tintsChanged();

protected:
    // The selected tab is the only child reported as visible.
    ViewController* visibleChild() const override { return selectedViewController(); }

private:
    QList<ViewController*> m_tabs;
    int m_selected = 0;
    // Both tints stay transparent until they are set.
    QColor m_unselected = Qt::transparent;
    QColor m_selectedTint = Qt::transparent;
};
