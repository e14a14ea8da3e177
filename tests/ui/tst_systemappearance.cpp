/*
 * Checks that SystemAppearance sets the app's light or dark look, held in NamedColors, from the
 * color scheme a FakeSettingsPortal publishes on a PrivateSessionBus. initTestCase starts the bus
 * once; init unsets BREVANT_APPEARANCE and resets NamedColors and the palette to light. Each test
 * publishes a portal (or none), starts SystemAppearance on its own client connection, waits until
 * the portal state is settled, then changes the published scheme and waits for the client to see
 * it. Cases cover the first answer, later changes, falling back to the palette, the older Read
 * method, restyling once, and the environment override.
 */
#include "FakeSettingsPortal.h"
#include "NamedColors.h"
#include "PrivateSessionBus.h"
#include "SystemAppearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets std::optional<FakeSettingsPortal::Methods> be a QTest data column.
Q_DECLARE_METATYPE(std::optional<FakeSettingsPortal::Methods>)

// The app's light or dark look follows the desktop's choice as the Settings portal tells it,
// live: a stand-in portal on a private bus answers and changes its mind.
class TestSystemAppearance : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> bus;
    // Each client connection takes a new name; QDBusConnection::connectToBus returns an already
    // open connection when a name repeats.
    int connections = 0;

    QDBusConnection clientBus()
    {
        return QDBusConnection::connectToBus(bus->address(), QStringLiteral("client-%1").arg(++connections));
    }
    // Only the Window role changes, to a dark or light grey; tests use it as the palette's own
    // guess at the look.
    static void setPaletteDark(bool dark)
    {
        QPalette palette = QGuiApplication::palette();
        palette.setColor(QPalette::Window, dark ? QColor(0x20, 0x20, 0x22) : QColor(0xf0, 0xf0, 0xf0));
        QGuiApplication::setPalette(palette);
    }
    // Parses a raw number as the portal sends it, so tests compare the client's scheme with the
    // expected parse.
    static std::optional<ColorSchemePortal::Scheme> schemeOf(uint value)
    {
        return ColorSchemePortal::schemeFrom(QVariant(value));
    }

private slots:
    void initTestCase()
    {
        bus = std::make_unique<PrivateSessionBus>();
        // Every test needs the private bus; the suite stops here if it did not start.
        QVERIFY(bus->isRunning());
    }

    void init()
    {
        // Unset so the override test does not carry into other tests.
        qunsetenv("BREVANT_APPEARANCE");
        NamedColors::shared().setDark(false);
        setPaletteDark(false);
    }

    void followsTheDesktop_data()
    {
        QTest::addColumn<std::optional<FakeSettingsPortal::Methods>>("portal");
        QTest::addColumn<bool>("paletteDark");
        // The portal's first answer, then each change it announces.
        QTest::addColumn<QList<uint>>("schemes");
        // The app's look after each of them.
        QTest::addColumn<QList<bool>>("dark");
        using M = FakeSettingsPortal::Methods;
        // none leaves the portal unpublished; readOnly is the older portal that has only Read.
        const std::optional<M> readOne = M::readOne, readOnly = M::readOnly, none;

        // No preference (0) leaves the palette to decide: light here, so false.
        QTest::newRow("dark, light, no preference on a light palette")
            << readOne << false << QList<uint>{1, 2, 0} << QList<bool>{true, false, false};
        QTest::newRow("dark, light, no preference on a dark palette")
            << readOne << true << QList<uint>{1, 2, 0} << QList<bool>{true, false, true};
        QTest::newRow("light on a dark palette, then dark")
            << readOne << true << QList<uint>{2, 1} << QList<bool>{false, true};
        QTest::newRow("no preference first, then dark")
            << readOne << false << QList<uint>{0, 1} << QList<bool>{false, true};
        // Scheme 7 is unknown and counts as no preference, so the dark palette decides.
        QTest::newRow("a scheme it does not know counts as none")
            << readOne << true << QList<uint>{2, 7} << QList<bool>{false, true};
        QTest::newRow("an older portal: Read only")
            << readOnly << false << QList<uint>{1, 2, 0} << QList<bool>{true, false, false};
        QTest::newRow("an older portal on a dark palette")
            << readOnly << true << QList<uint>{2, 1, 0} << QList<bool>{false, true, true};
        // No portal: the palette alone gives the look, and no scheme list is needed.
        QTest::newRow("no portal, light palette") << none << false << QList<uint>{} << QList<bool>{false};
        QTest::newRow("no portal, dark palette") << none << true << QList<uint>{} << QList<bool>{true};
    }
    void followsTheDesktop()
    {
        QFETCH(std::optional<FakeSettingsPortal::Methods>, portal);
        QFETCH(bool, paletteDark);
        QFETCH(QList<uint>, schemes);
        QFETCH(QList<bool>, dark);
        setPaletteDark(paletteDark);
        std::unique_ptr<FakeSettingsPortal> desktop;
        if (portal) {
            // The portal starts with the first scheme of the row, or 0 when the list is empty.
            desktop = std::make_unique<FakeSettingsPortal>(bus->address(), *portal, schemes.value(0));
            QVERIFY(desktop->publish());
        }
        SystemAppearance appearance(clientBus());
        appearance.start();
        // Waits until the client has its answer, or has given up on a missing portal.
        QTRY_VERIFY(appearance.portal().isSettled());
        QCOMPARE(NamedColors::shared().isDark(), dark.at(0));
        if (!portal)
            QVERIFY(!appearance.portal().scheme());
        // Index 0 was the initial answer; each later entry is announced as a change.
        for (qsizetype i = 1; i < schemes.size(); ++i) {
            desktop->change(schemes.at(i));
            // Waits until the client has seen the change before checking the look.
            QTRY_COMPARE(appearance.portal().scheme(), schemeOf(schemes.at(i)));
            QCOMPARE(NamedColors::shared().isDark(), dark.at(i));
        }
    }

    // The window is not held up for the portal: the palette's guess stands until the answer
    // comes, which restyles once.
    void theAnswerComesLaterAndRestylesOnce()
    {
        // Scheme 1 is dark, while init left the palette light.
        FakeSettingsPortal desktop(bus->address(), FakeSettingsPortal::Methods::readOne, 1);
        QVERIFY(desktop.publish());
        QSignalSpy restyled(&NamedColors::shared(), &NamedColors::darkChanged);
        SystemAppearance appearance(clientBus());
        appearance.start();
        // Right after start the palette's light guess stands and nothing is emitted, so start does
        // not wait for the portal.
        QVERIFY(!NamedColors::shared().isDark());
        QCOMPARE(restyled.count(), 0);
        QTRY_VERIFY(appearance.portal().isSettled());
        QVERIFY(NamedColors::shared().isDark());
        // The answer restyles with exactly one darkChanged, and the portal was read once.
        QCOMPARE(restyled.count(), 1);
        QCOMPARE(desktop.reads(), 1);
    }

    // BREVANT_APPEARANCE (pictures of one look) wins over whatever the desktop says.
    void theEnvironmentOverridesTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<uint>("desktop");
        QTest::newRow("light over a dark desktop") << QByteArray("light") << 1u;
        QTest::newRow("dark over a light desktop") << QByteArray("dark") << 2u;
    }
    void theEnvironmentOverridesTheDesktop()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(uint, desktop);
        // Set before start, so the override is in place for the first answer.
        qputenv("BREVANT_APPEARANCE", chosen);
        const bool dark = chosen == "dark";
        FakeSettingsPortal portal(bus->address(), FakeSettingsPortal::Methods::readOne, desktop);
        QVERIFY(portal.publish());
        SystemAppearance appearance(clientBus());
        appearance.start();
        QTRY_VERIFY(appearance.portal().isSettled());
        QCOMPARE(NamedColors::shared().isDark(), dark);
        // Flips the desktop to the other scheme; once the client has seen it, the look must not
        // move.
        portal.change(desktop == 1 ? 2 : 1);
        QTRY_VERIFY(appearance.portal().scheme() == schemeOf(desktop == 1 ? 2 : 1));
        QCOMPARE(NamedColors::shared().isDark(), dark);
    }
};

QTEST_MAIN(TestSystemAppearance)
#include "tst_systemappearance.moc"
