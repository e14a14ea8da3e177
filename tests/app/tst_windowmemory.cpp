#include "Localization.h"
#include "PreferenceStore.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "SceneDelegate.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

// The window opens as it was closed: size, place and maximised state, kept in the standard
// preferences; whatever those hold, it opens usable on the screen.
class TestWindowMemory : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<SceneDelegate> scene;

    void start()
    {
        scene = std::make_unique<SceneDelegate>();
        scene->willConnect();
        QVERIFY(scene->window());
        QVERIFY(QTest::qWaitForWindowExposed(scene->window()));
    }
    // Closed as the user closes it, then started again with the preferences read afresh.
    void closeAndStartAgain()
    {
        scene->window()->close();
        QTRY_VERIFY(!scene->window()->isVisible());
        scene.reset();
        TestEnvironment::relaunch();
        start();
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
        QGuiApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        env = std::make_unique<TestEnvironment>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Preferences::setOnboardingShown(true);
        QuickTestSupport::clearWarnings();
    }

    void cleanup()
    {
        scene.reset();
        env.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(), qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void theFirstStartKeepsThePhoneSize()
    {
        start();
        QCOMPARE(scene->window()->size(), QSize(390, 844));
        QVERIFY(!Preferences::windowGeometry());
    }

    void sizeAndPlaceComeBack()
    {
        start();
        const QRect left = QRect(120, 40, 500, 600).translated(screen().topLeft());
        scene->window()->setGeometry(left);
        QTRY_COMPARE(scene->window()->geometry(), left);
        closeAndStartAgain();
        QCOMPARE(Preferences::windowGeometry(), std::optional<QRect>(left));
        QCOMPARE(scene->window()->geometry(), left);
        QVERIFY(!(scene->window()->windowStates() & Qt::WindowMaximized));
    }

    // Maximised it comes back maximised, and un-maximised at the size it had before.
    void maximisedComesBackMaximised()
    {
        start();
        const QRect normal = QRect(60, 30, 420, 580).translated(screen().topLeft());
        scene->window()->setGeometry(normal);
        QTRY_COMPARE(scene->window()->geometry(), normal);
        // The frame settles before it is taken as the one to go back to.
        QTest::qWait(600);
        scene->window()->showMaximized();
        QTRY_VERIFY(scene->window()->windowStates() & Qt::WindowMaximized);
        QTest::qWait(600);
        closeAndStartAgain();
        QVERIFY(Preferences::isWindowMaximized());
        QCOMPARE(Preferences::windowGeometry(), std::optional<QRect>(normal));
        QTRY_VERIFY(scene->window()->windowStates() & Qt::WindowMaximized);
    }

    // A file edited by hand or damaged: the window still opens on the screen, usable.
    void whateverIsStoredTheWindowIsUsable_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // Nothing usable kept: the window opens as at the first start.
        QTest::addColumn<bool>("asFirstStart");
        QTest::newRow("words") << QByteArray("windowX=left\nwindowY=top\nwindowWidth=wide\nwindowHeight=tall\n") << true;
        QTest::newRow("half of it") << QByteArray("windowWidth=500\n") << true;
        QTest::newRow("fractions") << QByteArray("windowX=1.5\nwindowY=2e9\nwindowWidth=3e-2\nwindowHeight=nan\n") << true;
        QTest::newRow("beyond any number")
            << QByteArray("windowX=99999999999999999999\nwindowY=0\nwindowWidth=2147483647\nwindowHeight=2147483647\n")
            << true;
        QTest::newRow("maximised, no frame") << QByteArray("windowMaximized=true\n") << true;
        QTest::newRow("negative size") << QByteArray("windowX=10\nwindowY=10\nwindowWidth=-400\nwindowHeight=-1\n") << false;
        QTest::newRow("tiny") << QByteArray("windowX=10\nwindowY=10\nwindowWidth=1\nwindowHeight=1\n") << false;
        QTest::newRow("huge") << QByteArray("windowX=0\nwindowY=0\nwindowWidth=1000000\nwindowHeight=1000000\n") << false;
        QTest::newRow("far away") << QByteArray("windowX=-1000000\nwindowY=1000000\nwindowWidth=390\nwindowHeight=500\n") << false;
        QTest::newRow("maximised is a word")
            << QByteArray("windowX=10\nwindowY=10\nwindowWidth=400\nwindowHeight=500\nwindowMaximized=maybe\n") << false;
    }
    void whateverIsStoredTheWindowIsUsable()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, asFirstStart);
        const QString path = PreferenceStore::standard().filePath();
        PreferenceStore::resetForTesting();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + stored);
        file.close();
        start();
        QVERIFY(scene->window()->isVisible());
        const QRect frame = scene->window()->geometry();
        if (asFirstStart) {
            QCOMPARE(frame.size(), QSize(390, 844));
            return;
        }
        // On the screen and no larger than it (the test platform draws a frame of its own
        // around the window, which moves it a little).
        const QString where = QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        QVERIFY2(screen().contains(frame.topLeft()), qPrintable(where));
        QVERIFY2(frame.width() <= screen().width() && frame.height() <= screen().height(), qPrintable(where));
        QVERIFY(frame.width() >= 280);
        QVERIFY(frame.height() >= qMin(560, screen().height()));
    }
};

QTEST_MAIN(TestWindowMemory)
#include "tst_windowmemory.moc"
