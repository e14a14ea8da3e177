#pragma once

#include "ColorChangeDelegate.h"
#include "HabitViewController.h"
#include "IconChangeDelegate.h"

#include <QtQml/qqmlregistration.h>

#include "TableContents.h"

// The settings of one habit (icon, colour, name, counter, affirmations, daily cost): the last
// habit tab, or pushed from the habit list's card menu. Every change is saved at once and
// announced, so the tabs and the list follow.
class HabitSettingsVC : public HabitViewController, public IconChangeDelegate, public ColorChangeDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_INTERFACES(IconChangeDelegate ColorChangeDelegate)
    Q_PROPERTY(TableContents* contents READ contents CONSTANT)

public:
    explicit HabitSettingsVC(QObject* parent = nullptr);

    TableContents* contents() const { return m_contents; }
    QString screenTitle() const { return m_screenTitle; }
    void setScreenTitle(const QString& title);

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void buildRows();

    void iconChanged(const QString& iconName) override;
    void colorChanged(const QString& colorName) override;

    void openIconPicker();
    void openColorPicker();
    void openNameDialog();
    void openCounterTypeSheet();
    void openAffirmations();
    void openMoneyDialog();
    void openTimeSheet();

protected:
    void habitDidChange() override { buildRows(); }

private:
    // Saves, then tells the tabs and the list.
    void commit();
    // Pushed from the list (not a tab): the bar takes the habit's colour while shown.
    bool isPushedOnItsOwn() const;
    void tintBar(const QColor& color);

    TableContents* m_contents;
    QString m_screenTitle;
    QColor m_barTintBefore;
};
