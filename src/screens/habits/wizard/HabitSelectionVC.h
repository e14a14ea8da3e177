#pragma once

#include "ViewController.h"

#include <QVariantList>

#include <memory>
#include <vector>

class HabitTemplate;

// The wizard's first screen: every habit template, custom first. A custom habit goes on to
// its name and icon, a predefined one straight to its daily cost; closing stores nothing.
class HabitSelectionVC : public ViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QVariantList templateRows READ templateRows CONSTANT)

public:
    explicit HabitSelectionVC(QObject* parent = nullptr);
    ~HabitSelectionVC() override;

    // Built on first use, then kept: going back to the list keeps a template's edits.
    const std::vector<std::shared_ptr<HabitTemplate>>& templates() const;
    // Each row's "name" and "icon", in the templates' order.
    QVariantList templateRows() const;

    void viewWillAppear() override;
    void viewWillDisappear() override;
    void prepare(const Segue& segue) override;

    Q_INVOKABLE void closeButtonPressd();
    Q_INVOKABLE void selectRow(int row);
    int selectedRow() const { return m_selectedRow; }

    static constexpr const char* step1Segue = "toHabitCreationStep1";
    static constexpr const char* step2Segue = "toHabitCreationStep2";

private:
    void setNavigationBarHidden(bool hidden);

    mutable std::vector<std::shared_ptr<HabitTemplate>> m_templates;
    int m_selectedRow = -1;
};
