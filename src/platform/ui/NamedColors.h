#pragma once

#include "ColorSchemePortal.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The app's named colours ("habitColor1" … "habitColor21" and the card, control and text
// colours), each with a light and a dark value, looked up by name from C++ and QML; and the
// readable shades of colours used for text.
class NamedColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY darkChanged)

public:
    static NamedColors& shared();
    static NamedColors* create(class QQmlEngine*, class QJSEngine*) { return &shared(); }

    // The colour in the current appearance; invalid when no colour has that name.
    Q_INVOKABLE QColor color(const QString& name) const;
    static QColor color(const QString& name, bool dark);
    static bool exists(const QString& name);
    // The surfaces text is drawn on (cards, the page, dialogs and menus, action buttons).
    static QList<QColor> textSurfaces(bool dark);
    // `color` as text: itself where it reads on every surface, else its nearest shade that
    // does (a habit's colour as a percentage, a tint as a button title).
    Q_INVOKABLE QColor textColor(const QColor& color) const { return textColor(color, m_dark); }
    static QColor textColor(const QColor& color, bool dark);
    // `color` as the fill behind white text: itself or its nearest darker shade that keeps
    // the white readable.
    Q_INVOKABLE static QColor fillUnderWhiteText(const QColor& color);
    // Black or white, whichever stands out more on `fill` (a check mark on a swatch).
    Q_INVOKABLE static QColor markOn(const QColor& fill);
    static constexpr int habitColorCount = 21;

    bool isDark() const { return m_dark; }
    // The appearance the desktop asks for: BREVANT_APPEARANCE=light|dark (for screenshots)
    // over the portal's colour scheme over the palette.
    static bool systemPrefersDark(std::optional<ColorSchemePortal::Scheme> portal = std::nullopt);
    void setDark(bool dark);

signals:
    void darkChanged();

private:
    NamedColors() = default;
    bool m_dark = false;
};
