// Texts a user or a restored file sets are shown as written: on every screen, in alerts, in the
// widget and in the share picture, markup in a name or note is neither drawn nor followed (no
// image is fetched from the network), and no screen reader is handed the app's own markup, nor
// what a view's script makes of a value that is not there ("undefined").
#include "AlertController.h"
#include "CoreDataStack.h"
#include "HabitCreationStepBaseVC.h"
#include "HabitTemplate.h"
#include "HabitViewController.h"
#include "IconProvider.h"
#include "Localization.h"
#include "NavigationController.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "ShareManager.h"
#include "ShareProgressView.h"
#include "StoreFixture.h"
#include "StoryboardRegistry.h"
#include "Storyboards.h"
#include "WidgetController.h"
#include "WidgetSettings.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {
// What a rich text in a name would draw: bold, which plain text shows as these characters.
const QString boldMarkup = QStringLiteral("<b>Bold</b>");

// Where a text item or a screen reader's name went wrong, for the failure message.
QString describe(QQuickItem* item, const QString& what)
{
    QStringList path;
    for (QQuickItem* at = item; at; at = at->parentItem())
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    return QStringLiteral("%1 (%2 in %3): %4")
        .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName(),
             path.join(QLatin1Char('/')), what);
}

// Every text item under `root` that would draw markup of a user's text.
void collectRichTexts(QQuickItem* root, QStringList& problems)
{
    if (!root)
        return;
    if (root->inherits("QQuickText") || root->inherits("QQuickTextEdit")) {
        const QString text = root->property("text").toString();
        // 0 is PlainText for Text and TextEdit alike.
        const bool plain = root->property("textFormat").toInt() == 0;
        if (!plain && (text.contains(boldMarkup) || text.contains(QLatin1String("<img"))))
            problems << describe(root, QStringLiteral("rich text with a user's markup: ") + text);
    }
    for (QQuickItem* child : root->childItems())
        collectRichTexts(child, problems);
}

// Every name and description in the accessibility tree, as a screen reader walks it, that
// carries markup or a script's word for a missing value.
void collectUnreadableNames(QAccessibleInterface* node, QStringList& problems)
{
    if (!node)
        return;
    static const QRegularExpression missing(QStringLiteral("\\b(undefined|NaN)\\b|\\[object "));
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString text = node->text(kind);
        if (text.contains(QLatin1String("<span")) || text.contains(QLatin1String("&lt;")))
            problems << QStringLiteral("accessible text with markup (role %1): %2").arg(int(node->role())).arg(text);
        if (missing.match(text).hasMatch())
            problems << QStringLiteral("accessible text with a missing value (role %1): %2")
                            .arg(int(node->role()))
                            .arg(text);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collectUnreadableNames(node->child(i), problems);
}
} // namespace

class TestPlainText : public QObject {
    Q_OBJECT

    QTcpServer server;
    QStringList requested;
    int round = 0;

    // A name with markup that, drawn as rich text, fetches a picture from this test's server.
    QString markup() const
    {
        return QStringLiteral("<img src=\"http://127.0.0.1:%1/x-%2.png\">")
                   .arg(server.serverPort())
                   .arg(round) +
               boldMarkup;
    }

    // Every text a user or a file sets, with markup in it, and the habit that owns them.
    Habit* seedStore(SpendingType spending)
    {
        ObjectContext& context = CoreDataStack::shared().context();
        const QString text = markup();
        Habit* habit = StoreFixture::habit(context, QStringLiteral("Habit ") + text, 1);
        habit->setPreferredSpendingType(qint16(spending));
        for (Goal* goal : habit->goals())
            goal->setName(QStringLiteral("Goal ") + text);
        StoreFixture::reward(context, habit, 1)->setName(QStringLiteral("Reward ") + text);
        auto* investment = StoreFixture::child<Investment>(context, habit);
        investment->setName(QStringLiteral("Investment ") + text);
        investment->setTimeInvested(3600);
        investment->setPosition(1);
        auto* reason = StoreFixture::child<Reason>(context, habit);
        reason->setText(QStringLiteral("Reason ") + text);
        reason->setPosition(1);
        auto* affirmation = StoreFixture::child<Affirmation>(context, habit);
        affirmation->setText(QStringLiteral("Affirmation ") + text);
        affirmation->setPosition(1);
        StoreFixture::diaryEntry(context, habit, QDateTime(QDate(2026, 1, 2), QTime(9, 0), Qt::UTC))
            ->setNote(QStringLiteral("Note ") + text);
        Preferences::setSummaryTitle(QStringLiteral("List ") + text);
        CoreDataStack::shared().saveContext();
        return habit;
    }

    // Fails when a view asked for any picture: a picture of the app's own rich text, asked for
    // last, arrives only after every request made before it.
    void expectNoRequests(QQmlEngine& engine, QQuickWindow& window)
    {
        const QString control = QStringLiteral("/control-%1.png").arg(round);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick\nText { textFormat: Text.RichText; "
                                         "text: '<img src=\"http://127.0.0.1:%1%2\">' }")
                              .arg(server.serverPort())
                              .arg(control)
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        auto* item = qobject_cast<QQuickItem*>(probe.get());
        QVERIFY2(item, qPrintable(component.errorString()));
        item->setParentItem(window.contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(requested.contains(control), 20000);
        requested.removeAll(control);
        QVERIFY2(requested.isEmpty(), qPrintable(requested.join(QLatin1Char(' '))));
    }

    static std::unique_ptr<QQmlEngine> makeEngine()
    {
        auto engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->addImageProvider(QStringLiteral("icons"), new IconProvider);
        return engine;
    }

    // Lays the window out and draws it once, so lists have made their rows.
    static void drawn(QQuickWindow& window)
    {
        ScreenHarness::settle();
        window.grabWindow();
        ScreenHarness::settle();
    }

    static void expectPlain(QQuickWindow& window)
    {
        QStringList problems;
        collectRichTexts(window.contentItem(), problems);
        collectUnreadableNames(QAccessible::queryAccessibleInterface(&window), problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QVERIFY(server.listen(QHostAddress::LocalHost));
        // Notes the path of every request and answers at once, so none waits for another.
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    const QList<QByteArray> request = socket->readLine().split(' ');
                    requested << QString::fromLatin1(request.value(1));
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void init()
    {
        ++round;
        requested.clear();
    }

    // Every screen the storyboard tables register, on a store where every text holds markup;
    // the incentives in both kinds of spending (rewards, investments).
    void screens_data()
    {
        QTest::addColumn<QString>("storyboard");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<int>("spending");
        StoryboardRegistry registry;
        Storyboards::registerAll(registry);
        const QStringList bySpending{QStringLiteral("TabIncentivesVC"), QStringLiteral("CurrentBalanceVC"),
                                     QStringLiteral("PotentianlSavingsVC")};
        for (const auto& [storyboard, identifier] : registry.screens()) {
            const QString name = storyboard + QLatin1Char('/') + identifier;
            QTest::newRow(qPrintable(name)) << storyboard << identifier << int(SpendingType::money);
            if (bySpending.contains(identifier))
                QTest::newRow(qPrintable(name + QStringLiteral(", time")))
                    << storyboard << identifier << int(SpendingType::time);
        }
    }

    void screens()
    {
        QFETCH(QString, storyboard);
        QFETCH(QString, identifier);
        QFETCH(int, spending);
        ScreenHarness harness;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Habit* habit = seedStore(SpendingType(spending));
        auto engine = makeEngine();

        ViewController* screen = StoryboardRegistry::shared().instantiate(storyboard, identifier);
        HabitCreationStepBaseVC::passTemplate(screen, std::make_shared<HabitTemplate>(Predefined::custom));
        const QHash<QString, QString> intentions = {{QStringLiteral("DiaryVC"), QStringLiteral("showAll")},
                                                    {QStringLiteral("DiaryEntryVC"), QStringLiteral("create")}};
        if (intentions.contains(identifier))
            screen->setProperty("intention", intentions.value(identifier));
        HabitViewController::passHabitId(screen, habit->id());
        harness.shell().setRootViewController(screen);

        QQuickWindow window;
        window.resize(390, 844);
        QString error;
        std::unique_ptr<QObject> view =
            QuickTestSupport::showView(*engine, window, screen->viewSource(), screen, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ScreenHarness::settle();

        drawn(window);
        expectNoRequests(*engine, window);
        expectPlain(window);
        view.reset();
    }

    // A navigation whose back button is titled with the screen below, a habit or the list.
    void backButton()
    {
        ScreenHarness harness;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Habit* habit = seedStore(SpendingType::money);
        auto* below = new ViewController;
        below->setTitle(habit->name());
        auto* above = new ViewController;
        auto* navigation = new NavigationController(below);
        navigation->pushViewController(above);
        harness.shell().setRootViewController(navigation);

        auto engine = makeEngine();
        QQuickWindow window;
        // Wide enough for the back button to show its title, not the arrow alone.
        window.resize(2400, 844);
        QString error;
        std::unique_ptr<QObject> view =
            QuickTestSupport::showView(*engine, window, navigation->viewSource(), navigation, &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        drawn(window);
        QVERIFY(QuickTestSupport::findItem(window.contentItem(), QStringLiteral("backButton")));
        expectNoRequests(*engine, window);
        expectPlain(window);
        view.reset();
    }

    // Alerts that name what the user wrote (a restore names the habits of both sides, a
    // removal the item) and the share sheet titled with the habit's name.
    void alerts_data()
    {
        QTest::addColumn<bool>("share");
        QTest::newRow("alert naming a habit") << false;
        QTest::newRow("share sheet of a habit") << true;
    }

    void alerts()
    {
        QFETCH(bool, share);
        ScreenHarness harness;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Habit* habit = seedStore(SpendingType::money);
        ViewController* root = harness.openRoot();
        AlertController* alert = nullptr;
        std::unique_ptr<AlertController> owned;
        if (share) {
            alert = ShareManager::shareProgress(habit, root);
            QVERIFY(alert);
            QVERIFY(!alert->attributedTitle().contains(boldMarkup));
        } else {
            owned = std::make_unique<AlertController>(habit->name(), QStringLiteral("Replace ") + habit->name(),
                                                      AlertController::alertStyle);
            owned->addAction(QStringLiteral("Replace"), AlertAction::destructive);
            alert = owned.get();
        }

        auto engine = makeEngine();
        QQuickWindow window;
        window.resize(390, 844);
        QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/AlertView.qml")));
        std::unique_ptr<QObject> view(component.beginCreate(engine->rootContext()));
        QVERIFY2(view, qPrintable(component.errorString()));
        view->setParent(window.contentItem());
        component.setInitialProperties(view.get(),
                                       {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(alert)}});
        component.completeCreate();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(view->property("opened").toBool());
        ScreenHarness::settle();

        auto* popupItem = view->property("contentItem").value<QQuickItem*>();
        QVERIFY(popupItem);
        if (!share)
            QVERIFY(QuickTestSupport::findItemShowing(popupItem, QStringLiteral("Replace ") + habit->name()));
        drawn(window);
        expectNoRequests(*engine, window);
        expectPlain(window);
        view.reset();
    }

    // The widget's face and its habit chooser, on the same store.
    void widget()
    {
        ScreenHarness harness;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        seedStore(SpendingType::money);
        const QUuid widgetId = QUuid::createUuid();
        WidgetSettings settings(widgetId);
        WidgetController controller(widgetId, settings);
        controller.reload();
        QVERIFY(controller.hasHabit());

        auto engine = makeEngine();
        QQmlComponent component(engine.get(),
                                QUrl::fromLocalFile(QStringLiteral(BREVANT_WIDGET_QML_DIR "/WidgetView.qml")));
        std::unique_ptr<QObject> view(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&controller)}}));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(view.get());
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QMetaObject::invokeMethod(window, "openConfiguration", Q_ARG(QVariant, 20), Q_ARG(QVariant, 20));
        auto* chooser = window->property("configurationWindow").value<QQuickWindow*>();
        QVERIFY(chooser);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        ScreenHarness::settle();
        QCOMPARE(controller.habitChoices().size(), 1);

        QVERIFY(QuickTestSupport::findItemShowing(window->contentItem(), controller.cell()->title()));
        QVERIFY(QuickTestSupport::findItemShowing(chooser->contentItem(), controller.cell()->title()));
        drawn(*window);
        drawn(*chooser);
        expectNoRequests(*engine, *window);
        expectPlain(*window);
        expectPlain(*chooser);
        chooser->close();
        view.reset();
    }

    // The shared picture draws the name as written; its sheet's title holds it escaped.
    void sharePicture()
    {
        ScreenHarness harness;
        Localization::configure(QLocale(QStringLiteral("en_US")));
        Habit* habit = seedStore(SpendingType::money);
        ShareProgressView picture;
        picture.setup(*habit);
        QCOMPARE(picture.name, habit->name());
        QVERIFY(picture.goal.contains(boldMarkup));
        QVERIFY(!picture.render().isNull());
        QCOMPARE(ShareManager::progressTitle(*habit), habit->name());
        QVERIFY(requested.isEmpty());
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
