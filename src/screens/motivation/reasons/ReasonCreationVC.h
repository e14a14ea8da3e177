#pragma once

#include "EditorViewController.h"

#include <optional>

class Reason;

// The reason editor, presented over the motivation tab: a new reason (numbered after the
// habit's others) or the text of one to change. Empty text is refused with a shake.
class ReasonCreationVC : public EditorViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the storyboard registry")
    Q_PROPERTY(QString intention READ intention WRITE setIntention NOTIFY intentionChanged)
    Q_PROPERTY(QUuid reasonId READ reasonId WRITE setReasonId NOTIFY reasonChanged)
    Q_PROPERTY(QString reasonText READ reasonText WRITE setReasonText NOTIFY reasonTextChanged)

public:
    enum class Intention { create, edit };

    explicit ReasonCreationVC(QObject* parent = nullptr);

    // "create" or "edit"; empty until the presenter says.
    QString intention() const;
    void setIntention(const QString& intention);
    QUuid reasonId() const { return m_reasonId; }
    // Looks the reason up; none leaves it unset.
    void setReasonId(const QUuid& id);
    Reason* reason() const { return m_reason; }
    QString reasonText() const { return m_text; }
    void setReasonText(const QString& text);

    void viewDidLoad() override;

    // The text differs from the one the editor opened with.
    bool hasTypedChanges() const override { return m_text != m_openedText; }

    Q_INVOKABLE void onSavePressed() { save(); }
    Q_INVOKABLE void onCancelPressed() { cancel(); }

signals:
    void intentionChanged();
    void reasonChanged();
    void reasonTextChanged();
    // The text was refused; the view shakes its field.
    void shakeRequested();

protected:
    bool applyChanges() override;

private:
    std::optional<Intention> m_intention;
    QUuid m_reasonId;
    Reason* m_reason = nullptr;
    QString m_text;
    QString m_openedText;
};
