#include "QmlModules.h"
#include "QuickTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

// Kit items drawn by Qt Quick's software renderer, what a machine without a working GPU
// driver and many remote desktops get: every custom-drawn part shows there too.
class TestSoftwareDrawing : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    // Made once the renderer is chosen.
    std::unique_ptr<QQuickWindow> window;

    // `qml` (a kit item) in the window, drawn; the page around it is white.
    std::unique_ptr<QQuickItem> show(const QByteArray& qml, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Brevant.Kit\n" + qml, QUrl());
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
        if (!item) {
            qWarning("%s", qPrintable(component.errorString()));
            return nullptr;
        }
        item->setParentItem(window->contentItem());
        return item;
    }

    // `point` in the window's own units, on a scaled screen too (the grab is in its pixels).
    bool isPage(const QImage& image, QPoint point) const
    {
        return image.pixelColor((QPointF(point) * window->devicePixelRatio()).toPoint()) == QColor(Qt::white);
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QuickTestSupport::collectWarnings();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(240, 160);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    }

    void cleanup()
    {
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
        QuickTestSupport::clearWarnings();
    }

    // Each item at (20, 20); `point` is where something of it must show, or, when `drawn` is
    // false, where nothing may.
    void softShapesDraw_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("quote card's background") << QByteArray("KTQuoteOfTheDayCard { x: 20; y: 20; width: 160; height: 80 }")
                                                 << QPoint(100, 60) << true;
        QTest::newRow("quote card's glow") << QByteArray("KTQuoteOfTheDayCard { x: 20; y: 20; width: 160; height: 80 }")
                                           << QPoint(100, 104) << true;
        QTest::newRow("progress ring") << QByteArray("KTProgressRing { x: 20; y: 20; width: 100; height: 100; "
                                                     "value: 50; color: 'red' }")
                                       << QPoint(114, 70) << true;
        QTest::newRow("gradient") << QByteArray("KTGradientView { x: 20; y: 20; width: 160; height: 80; "
                                                "startColor: 'red'; endColor: 'blue'; radius: 12 }")
                                  << QPoint(100, 60) << true;
        QTest::newRow("card's shadow") << QByteArray("KTShadowCard { x: 20; y: 20; width: 160; height: 80 }")
                                       << QPoint(100, 103) << true;
        // The capsule fills the button (no insets), 52 high; the glow reaches a few pixels below.
        const QByteArray button = "KTButtonActionPrimary { x: 20; y: 20; width: 160; topInset: 0; bottomInset: 0; "
                                  "text: 'Go'; shadowGlow: %1 }";
        QTest::newRow("primary button's glow") << QByteArray(button).replace("%1", "true") << QPoint(100, 75) << true;
        QTest::newRow("primary button without glow") << QByteArray(button).replace("%1", "false") << QPoint(100, 75)
                                                     << false;
    }

    void softShapesDraw()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QPoint, point);
        QFETCH(bool, drawn);
        const std::unique_ptr<QQuickItem> item = show(qml);
        QVERIFY(item);
        const QImage image = window->grabWindow();
        QVERIFY(isPage(image, QPoint(2, 2)));
        QCOMPARE(!isPage(image, point), drawn);
    }

    // The knob stands out of the track (it is taller) at the end the state puts it, and the
    // other end shows only the track.
    void switchShowsItsKnob_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void switchShowsItsKnob()
    {
        QFETCH(bool, checked);
        const std::unique_ptr<QQuickItem> control = show("KTSwitch { x: 20; y: 20 }", {{"checked", checked}});
        QVERIFY(control);
        auto* indicator = control->property("indicator").value<QQuickItem*>();
        QVERIFY(indicator);
        auto* knob = indicator->property("handle").value<QQuickItem*>();
        QVERIFY(knob);
        const QPointF centre = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2));
        // Above the track, inside the knob; and the mirror of that point at the other end.
        const QPoint onKnob = QPointF(centre.x(), centre.y() - knob->height() / 2 + 2).toPoint();
        const QPointF indicatorCentre = indicator->mapToScene(QPointF(indicator->width() / 2, 0));
        const QPoint otherEnd(int(std::lround(2 * indicatorCentre.x() - onKnob.x())), onKnob.y());
        QCOMPARE(centre.x() > indicatorCentre.x(), checked);
        const QImage image = window->grabWindow();
        QVERIFY2(!isPage(image, onKnob), "no knob");
        QVERIFY(isPage(image, otherEnd));
    }
};

QTEST_MAIN(TestSoftwareDrawing)
#include "tst_softwaredrawing.moc"
