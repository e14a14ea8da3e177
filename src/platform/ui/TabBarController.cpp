/*
 * Holds a list of child screens and one selected index, and passes appear and disappear calls
 * between them as the selection changes. Tab switches are refused while the lock state forbids
 * user actions.
 */
#include "TabBarController.h"

#include "LockState.h"

TabBarController::TabBarController(const QUrl& viewSource, QObject* parent)
    : ViewController(viewSource.isEmpty()
                         ? QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/TabBarView.qml"))
                         : viewSource,
                     parent)
{
}

QList<QObject*> TabBarController::viewControllerObjects() const
{
    return QList<QObject*>(m_tabs.cbegin(), m_tabs.cend());
}

void TabBarController::setViewControllers(const QList<ViewController*>& controllers)
{
    // Each controller becomes a child of this one and takes it as its container. The selection
    // resets to the first tab, and only that tab is loaded and told it will appear.
    m_tabs = controllers;
    for (ViewController* tab : controllers) {
        tab->setParent(this);
        tab->m_container = this;
    }
    m_selected = 0;
    // With an empty list this is null, so nothing is loaded.
    if (ViewController* first = selectedViewController()) {
        first->loadViewIfNeeded();
        first->viewWillAppear();
    }
    emit tabsChanged();
    emit selectedIndexChanged();
}

void TabBarController::setSelectedIndex(int index)
{
    // An unchanged or out-of-range index is ignored without any signal.
    if (index == m_selected || index < 0 || index >= m_tabs.size())
        return;
    if (!LockState::allowsUserAction("switching a tab")) {
        // The tab bar that asked goes back to the tab on show.
        emit selectedIndexChanged();
        return;
    }
    // Order of calls: the old tab will disappear; the new tab loads and will appear; QML learns
    // the new index; then the new tab did appear.
    selectedViewController()->viewWillDisappear();
    m_selected = index;
    ViewController* tab = selectedViewController();
    tab->loadViewIfNeeded();
    tab->viewWillAppear();
    emit selectedIndexChanged();
    tab->viewDidAppear();
}

void TabBarController::setUnselectedTintColor(const QColor& color)
{
    m_unselected = color;
    emit tintsChanged();
}

void TabBarController::setSelectedTintColor(const QColor& color)
{
    m_selectedTint = color;
    emit tintsChanged();
}
