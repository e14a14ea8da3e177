/*
 * Shows kit icons in a real window on a scaled screen and records every size the icon image
 * provider is asked for. Each row creates an item, collects the sizes requested and checks that
 * they match the screen's device pixels.
 */
#include "IconProvider.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"

#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <cmath>

// On a scaled screen (ctest runs this at 2 and at 1.5) every icon is drawn from its SVG at
// the screen's device pixels: never a smaller bitmap scaled up, nor one many times too large.
class TestSharpIcons : public QObject {
    Q_OBJECT

    // The app's icons, with every size asked for noted.
    class RecordingIcons : public IconProvider {
    public:
        // Notes the requested size under the lock, since Qt Quick can call image providers from a
        // loading thread, then draws as usual.
        QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override
        {
            {
                QMutexLocker lock(&mutex);
                asked << requestedSize;
            }
            return IconProvider::requestImage(id, size, requestedSize);
        }
        // Returns the sizes so far and empties the record, so each row sees only its own requests.
        QList<QSize> takeAsked()
        {
            QMutexLocker lock(&mutex);
            return std::exchange(asked, {});
        }

    private:
        QMutex mutex;
        QList<QSize> asked;
    };

    QQmlEngine engine;
    // The engine takes ownership of the provider once it is added in initTestCase.
    RecordingIcons* icons = new RecordingIcons;
    std::unique_ptr<QQuickWindow> window;

private slots:
    // Fails unless the device pixel ratio is above 1, because at 1 a scaled-up bitmap could not be
    // told apart from a sharp one.
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.addImageProvider(QStringLiteral("icons"), icons);
        window = std::make_unique<QQuickWindow>();
        window->resize(200, 120);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY2(window->devicePixelRatio() > 1, "run with QT_SCALE_FACTOR set");
    }

    void iconsAreDrawnAtTheScreensPixels_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<int>("logical");
        QTest::newRow("icon") << QByteArray("KTIcon { name: 'tab-overview'; size: 24 }") << 24;
        QTest::newRow("coloured icon") << QByteArray("KTIcon { name: 'habit-smoking'; color: 'red'; size: 22 }") << 22;
        QTest::newRow("icon button") << QByteArray("KTIconButton { iconName: 'action-close'; accessibleName: 'Close' }") << 20;
        // Laid out at no size yet: nothing is drawn for it.
        QTest::newRow("icon without room") << QByteArray("KTIcon { name: 'calendar-chain'; size: -6 }") << 0;
    }
    // The expected width is ceil(logical × ratio): at 1.5, a 22 icon gives 33 and a 20 icon gives
    // 30, and one pixel more is allowed. A logical size of 0 must bring no request within 100 ms.
    void iconsAreDrawnAtTheScreensPixels()
    {
        QFETCH(QByteArray, qml);
        QFETCH(int, logical);
        // Drops requests left over from the previous row.
        icons->takeAsked();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Brevant.Kit\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(window->contentItem());
        if (logical == 0) {
            QTest::qWait(100);
            QCOMPARE(icons->takeAsked(), QList<QSize>{});
            return;
        }
        QList<QSize> asked;
        // Retries until at least one request has arrived, keeping every size collected along the
        // way.
        QTRY_VERIFY((asked += icons->takeAsked(), !asked.isEmpty()));
        const int pixels = int(std::ceil(logical * window->devicePixelRatio()));
        for (const QSize& size : std::as_const(asked)) {
            QVERIFY2(size.width() >= pixels && size.width() <= pixels + 1,
                     qPrintable(QStringLiteral("asked for %1 px, the screen shows %2").arg(size.width()).arg(pixels)));
        }
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }
};

QTEST_MAIN(TestSharpIcons)
#include "tst_sharpicons.moc"
