/*
 * Keeps a fixed table of named colours, each a light and a dark hex value. A shared instance's
 * dark flag chooses which value its lookups return, while the static lookups take the appearance
 * as an argument. The text helpers pass a colour, with the table's surfaces or white, to
 * TextContrast to get a readable shade. systemPrefersDark chooses the starting appearance from an
 * environment variable, then the portal's scheme, then the palette.
 */
#include "NamedColors.h"

#include "TextContrast.h"

#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QJSEngine>

namespace {
struct Pair {
    const char* light;
    const char* dark;
};

// Habit colours stay recognisable on both backgrounds; dark values are a touch brighter.
const QHash<QString, Pair>& table()
{
    // A function-local static, so the table is built once, on first use.
    static const QHash<QString, Pair> colors = {
        {"habitColor1", {"#FC5C65", "#FF6B73"}},  {"habitColor2", {"#FD9644", "#FFA55C"}},
        {"habitColor3", {"#F7B731", "#FFC94D"}},  {"habitColor4", {"#26DE81", "#3BE893"}},
        {"habitColor5", {"#20BF6B", "#2FD07C"}},  {"habitColor6", {"#2BCBBA", "#3ED9C8"}},
        {"habitColor7", {"#0FB9B1", "#22C9C1"}},  {"habitColor8", {"#45AAF2", "#5BB7F5"}},
        {"habitColor9", {"#2D98DA", "#43A7E6"}},  {"habitColor10", {"#4B7BEC", "#6690F0"}},
        {"habitColor11", {"#3867D6", "#5580E6"}}, {"habitColor12", {"#A55EEA", "#B578EF"}},
        {"habitColor13", {"#8854D0", "#9D6CE0"}}, {"habitColor14", {"#E056FD", "#E875FD"}},
        {"habitColor15", {"#D64BA7", "#E063B6"}}, {"habitColor16", {"#EB3B5A", "#F0576F"}},
        {"habitColor17", {"#FA8231", "#FB9450"}}, {"habitColor18", {"#4B6584", "#7590B0"}},
        {"habitColor19", {"#778CA3", "#91A3B8"}}, {"habitColor20", {"#6D4C41", "#A1887F"}},
        {"habitColor21", {"#1E3799", "#4A69BD"}},
        {"cardShadowColor", {"#1B2A4A", "#000000"}},
        {"cardSurfaceColor", {"#FFFFFF", "#1C1C1E"}},
        {"cardLayerBelowColor", {"#F2F3F7", "#0E0E10"}},
        // Dialogs, sheets and menus float above the cards: a step lighter in the dark look.
        {"popupSurfaceColor", {"#FFFFFF", "#2C2C2E"}},
        {"actionButtonColor", {"#EEF0F5", "#2C2C2E"}},
        {"progressTrackColor", {"#E6E8EF", "#3A3A3C"}},
        {"iconColorInactive", {"#B0B6C3", "#636366"}},
        // Text: captions and hints, destructive actions; the quote card under white text.
        {"secondaryLabelColor", {"#6A6A6F", "#A1A1A6"}},
        {"destructiveColor", {"#C92C35", "#FF6B6B"}},
        {"quoteGradientStartColor", {"#CD3250", "#CD3250"}},
        {"quoteGradientEndColor", {"#C83467", "#C83467"}},
    };
    return colors;
}
} // namespace

NamedColors& NamedColors::shared()
{
    static NamedColors* instance = [] {
        auto* colors = new NamedColors;
        // CppOwnership keeps a QML engine that receives this singleton through create from
        // deleting it.
        QJSEngine::setObjectOwnership(colors, QJSEngine::CppOwnership);
        return colors;
    }();
    return *instance;
}

QColor NamedColors::color(const QString& name) const
{
    return color(name, m_dark);
}

QColor NamedColors::color(const QString& name, bool dark)
{
    const auto it = table().constFind(name);
    // An unknown name gives a default-constructed, invalid QColor, which callers can test with
    // isValid.
    if (it == table().cend())
        return {};
    return QColor(QLatin1String(dark ? it->dark : it->light));
}

bool NamedColors::exists(const QString& name)
{
    return table().contains(name);
}

QList<QColor> NamedColors::textSurfaces(bool dark)
{
    QList<QColor> surfaces;
    // These four names must stay in the table; a missing one would add an invalid colour to the
    // surfaces text is checked against.
    for (const char* name : {"cardSurfaceColor", "cardLayerBelowColor", "popupSurfaceColor",
                             "actionButtonColor"})
        surfaces << color(QLatin1String(name), dark);
    return surfaces;
}

QColor NamedColors::textColor(const QColor& color, bool dark)
{
    return TextContrast::readableOn(color, textSurfaces(dark));
}

QColor NamedColors::fillUnderWhiteText(const QColor& color)
{
    return TextContrast::readableOn(color, {QColor(Qt::white)});
}

QColor NamedColors::markOn(const QColor& fill)
{
    const QColor white(Qt::white), black(Qt::black);
    // The >= comparison gives ties to white.
    return TextContrast::ratio(white, fill) >= TextContrast::ratio(black, fill) ? white : black;
}

void NamedColors::setDark(bool dark)
{
    // Returning early on an unchanged value makes darkChanged fire only on a real change.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

bool NamedColors::systemPrefersDark(std::optional<ColorSchemePortal::Scheme> portal)
{
    const QByteArray chosen = qgetenv("BREVANT_APPEARANCE");
    // Any set value other than exactly "dark", "light" included, means light.
    if (!chosen.isEmpty())
        return chosen == "dark";
    // No portal answer, or noPreference, falls through to the palette.
    if (portal && *portal != ColorSchemePortal::Scheme::noPreference)
        return *portal == ColorSchemePortal::Scheme::dark;
    // A window colour with lightness under 128 (of 255) counts as dark: #1C1C1E has lightness
    // (30+28)/2 = 29, so it is dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}
