// Renders the kit gallery's pages in light and dark to PNG files (argument: the output
// folder), or with --check only loads every page and fails on any QML warning.
#include "IconProvider.h"
#include "NamedColors.h"
#include "TextInputDialog.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Brevant_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Brevant_KitPlugin)

namespace {
QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    fprintf(stderr, "%s\n", qPrintable(message));
}

constexpr int pageCount = 3;
const char* const pageNames[pageCount] = {"kit-controls", "kit-icons", "kit-time-picker"};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    const QString out = check ? QString() : app.arguments().value(1, QStringLiteral("screenshots"));
    qInstallMessageHandler(collect);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
    engine.load(QUrl(QStringLiteral("qrc:/screenshots/KitGallery.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QDir().mkpath(out.isEmpty() ? QStringLiteral(".") : out);
    for (const bool dark : {false, true}) {
        NamedColors::shared().setDark(dark);
        window->setProperty("dark", dark);
        for (int page = 0; page < pageCount; ++page) {
            window->setProperty("page", page);
            QTest::qWait(check ? 100 : 700);
            if (!check)
                window->grabWindow().save(QStringLiteral("%1/%2-%3.png")
                                              .arg(out, QLatin1String(pageNames[page]),
                                                   dark ? "dark" : "light"));
        }
    }
    if (!warnings.isEmpty())
        fprintf(stderr, "%lld warnings\n", qsizetype(warnings.size()));
    return warnings.isEmpty() ? 0 : 1;
}
