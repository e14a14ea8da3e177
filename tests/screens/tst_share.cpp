/*
 * Drives sharing through a screen harness: the progress picture a habit is drawn into, the share
 * sheet over the habit list and the overview tab, what each of the sheet's actions does, and
 * sharing the app's store page. init pins the clock and locale, chooses the light look, clears
 * recorded haptics and points DesktopOpener at a temporary folder made for each test. Its launcher
 * only records each hand-over in launches, so a test finishes the hand-over itself by calling the
 * Done callback. cleanup tears down the harness, lets pending events run, removes the stubs and
 * fails the test if QML logged any warning.
 */
#include "AlertController.h"
#include "Clock.h"
#include "CoreDataStack.h"
#include "AppLinks.h"
#include "DesktopOpener.h"
#include "DurationFormatter.h"
#include "HabitTabsBarController.h"
#include "HabitTiming.h"
#include "Haptics.h"
#include "IconProvider.h"
#include "Localization.h"
#include "MainVC.h"
#include "NamedColors.h"
#include "NavigationController.h"
#include "OverviewCardOptionsCell.h"
#include "Preferences.h"
#include "QmlModules.h"
#include "QuickTestSupport.h"
#include "ScreenHarness.h"
#include "ShareImageItemSource.h"
#include "ShareManager.h"
#include "ShareProgressView.h"
#include "ShareSheet.h"
#include "StoreFixture.h"
#include "TabOverviewVC.h"
#include "WindowShell.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <QQmlComponent>

#include <ctime>
#include <utime.h>

using namespace StoreFixture;

namespace {
// Local time. Every habit's last use is set relative to this instant, so the counters in the
// picture come out fixed.
const QDateTime now(QDate(2026, 12, 13), QTime(14, 37), Qt::LocalTime);
// Size in pixels every shared picture must have, whatever the window or the habit.
const QSize pictureSize(1080, 1080);

// One hand-over recorded by the launcher: the target it was given, and the callback the test calls
// to say whether an app took it.
struct Launch {
    QUrl target;
    DesktopOpener::Done done;
};
} // namespace

// Sharing a habit's progress and the app: the picture, the app's share sheet and what each
// of its actions does, and the two screens that share.
class TestShare : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenHarness> harness;
    // A new one for each test, so saved and opened files never mix between tests; resetting it in
    // cleanup deletes them.
    std::unique_ptr<QTemporaryDir> scratch;
    // Filled only by the launcher set in init, in the order the hand-overs arrive.
    QList<Launch> launches;
    ObjectContext& context() { return CoreDataStack::shared().context(); }

    // Last use is set three days and 3725 seconds (1 h 2 m 5 s) before now, which gives the "3d 1h
    // 2m 5s" counter that pictureOutlets expects. The single seven-day goal is the current goal.
    // The context is saved so screens that load from the store see the habit.
    Habit* makeHabit(const QString& name, int counterType = 300)
    {
        Habit* h = habit(context(), name, 1);
        h->setNamedColor(QStringLiteral("habitColor5"));
        h->setNamedIcon(QStringLiteral("habit-smoking"));
        h->setLastUseDateOnCreation(now.addDays(-3).addSecs(-3725));
        h->setCounterType(qint16(counterType));
        Goal* week = child<Goal>(context(), h);
        week->setName(QStringLiteral("1 Week"));
        week->setDuration(7 * 86400);
        week->setHexColor(QStringLiteral("FC5C65"));
        CoreDataStack::shared().saveContext();
        return h;
    }
    // The habit list at the root, for a screen to present from.
    MainVC* list()
    {
        harness->openRoot();
        return harness->top<MainVC>();
    }
    // Returns the sheet only if the harness also shows it as the current alert, so a sheet that
    // was built but never presented counts as a failure.
    AlertController* shareSheetOver(Habit* h)
    {
        AlertController* sheet = ShareManager::shareProgress(h, list());
        return sheet && harness->alert() == sheet ? sheet : nullptr;
    }
    // A null alert gives null, so the result of a failed lookup can be passed straight in.
    static ShareSheet* sheetModel(AlertController* alert)
    {
        return alert ? qobject_cast<ShareSheet*>(alert->contentObject()) : nullptr;
    }
    QStringList actionTitles(AlertController* alert) const
    {
        QStringList titles;
        for (AlertAction* action : alert->actions())
            titles << action->title();
        return titles;
    }
    // Counts how often this feedback has played since the last clear.
    int played(Haptics::Feedback feedback) const
    {
        return int(Haptics::shared().played().count(feedback));
    }

private slots:
    void initTestCase()
    {
        // Runs once per run: registers the QML modules and the Material style before any QML
        // loads, and starts collecting the warnings that cleanup checks.
        QmlModules::import();
        QQuickStyle::setStyle(QStringLiteral("Material"));
        QuickTestSupport::collectWarnings();
    }

    void init()
    {
        harness = std::make_unique<ScreenHarness>();
        scratch = std::make_unique<QTemporaryDir>();
        Localization::configure(QLocale(QStringLiteral("en_US")));
        // Sets both the app's text table and Qt's default locale, so translated text and number
        // and date formats agree.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        Clock::setNow(now);
        NamedColors::shared().setDark(false);
        Haptics::shared().clear();
        Preferences::setNotificationPermissionRequested(true);
        launches.clear();
        // Each test gets its own share folder inside scratch, which is where openWith looks for
        // the handed-over file.
        DesktopOpener::shared().setTemporaryFolder(scratch->path() + QStringLiteral("/share"));
        // Kept long, so files stay in place while a test checks them; openWith shortens this to
        // watch a file being removed.
        DesktopOpener::shared().setKeepMilliseconds(60000);
        // No app is started: each hand-over is stored together with its callback, for the test to
        // answer.
        DesktopOpener::shared().setLauncher([this](const QUrl& target, DesktopOpener::Done done) {
            launches.append({target, std::move(done)});
        });
        ShareSheet::setFileChooser({});
        // nullopt restores the built-in store address after a storePageAddress row has replaced
        // it.
        ShareManager::setStorePageAddressForTesting(std::nullopt);
        QuickTestSupport::clearWarnings();
    }

    void cleanup()
    {
        harness.reset();
        // Lets deferred deletions and queued events run once the harness is gone, before the stubs
        // they might call are removed.
        ScreenHarness::settle();
        DesktopOpener::shared().setLauncher({});
        ShareSheet::setFileChooser({});
        scratch.reset();
        QVERIFY2(QuickTestSupport::warnings().isEmpty(),
                 qPrintable(QuickTestSupport::warnings().join(u'\n')));
    }

    void title_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("named") << "Smoking" << "en_US" << "Smoking";
        // An empty or blank name falls back to a localised default title, in German as well as
        // English.
        QTest::newRow("nameless") << "" << "en_US" << "My Progress";
        QTest::newRow("only spaces") << "   " << "en_US" << "My Progress";
        QTest::newRow("nameless, German") << "" << "de_DE" << "Mein Fortschritt";
    }

    // The sheet's title, and the name of the saved or opened file, come from it.
    void title()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QString, title);
        Localization::configure(QLocale(language));
        Habit* h = makeHabit(name);
        // The same title must appear in the helper's result, in the alert and in the sheet model.
        QCOMPARE(ShareManager::progressTitle(*h), title);
        AlertController* sheet = shareSheetOver(h);
        QVERIFY(sheet);
        QCOMPARE(sheet->title(), title);
        QCOMPARE(sheetModel(sheet)->title(), title);
    }

    void pictureOutlets_data()
    {
        QTest::addColumn<int>("counterType");
        QTest::newRow("abstinence counter") << 300;
        QTest::newRow("remaining counter") << 200;
    }

    // Whatever the habit's counter shows, the picture tells how long the user has been
    // without it, the current goal and how far along it they are.
    void pictureOutlets()
    {
        QFETCH(int, counterType);
        Habit* h = makeHabit(QStringLiteral("Smoking"), counterType);
        ShareProgressView view;
        view.setup(*h);
        QCOMPARE(view.name, QStringLiteral("Smoking"));
        QCOMPARE(view.counter, QStringLiteral("3d 1h 2m 5s"));
        // 3 × 86400 + 3725 = 262925 seconds, the time since the last use set in makeHabit.
        QCOMPARE(view.counter, DurationFormatter::counterAbbreviated(3 * 86400 + 3725, true));
        const Goal* goal = HabitTiming::currentGoal(*h);
        QVERIFY(goal);
        QCOMPARE(view.goal, QStringLiteral("Current goal: 1 Week"));
        QCOMPARE(goal->name(), QStringLiteral("1 Week"));
        // The progress is taken from HabitTiming unchanged and matches it exactly.
        QCOMPARE(view.progress, HabitTiming::currentGoalProgress(*h));
        QVERIFY(view.progressPercentage.endsWith(QLatin1Char('%')));
        QCOMPARE(view.sharedFromLabel, QStringLiteral("Shared from Brevant"));
        QCOMPARE(view.progressTintColor, NamedColors::shared().color(QStringLiteral("habitColor5")));
        QVERIFY(!view.icon.isNull());
    }

    void pictureSizeIsFixed_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("name");
        QTest::newRow("light") << false << "Smoking";
        QTest::newRow("dark") << true << "Smoking";
        QTest::newRow("very long name") << false << QString(300, QLatin1Char('W'));
        QTest::newRow("no name, unknown icon") << false << "";
    }

    // However the window is sized, and whatever the habit, the picture is 1080 pixels square,
    // drawn in the habit's colour on the card colour of the look, with a hairline frame.
    void pictureSizeIsFixed()
    {
        QFETCH(bool, dark);
        QFETCH(QString, name);
        NamedColors::shared().setDark(dark);
        Habit* h = makeHabit(name);
        // When the name is empty, an icon name that does not exist is also set, to show that the
        // picture is still drawn.
        if (name.isEmpty())
            h->setNamedIcon(QStringLiteral("no-such-icon"));
        const std::optional<QImage> picture = ShareManager::progressPicture(*h);
        QVERIFY(picture);
        QCOMPARE(picture->size(), pictureSize);
        // A device pixel ratio of 2 means the 1080-pixel image lays out as 540 logical pixels.
        QCOMPARE(picture->devicePixelRatio(), 2.0);
        const QColor surface = NamedColors::color(QStringLiteral("cardSurfaceColor"), dark);
        // Near the top of the centre column the pixel is the card colour of the chosen look; the
        // left edge at mid-height is not, because the frame is drawn there.
        QCOMPARE(picture->pixelColor(540, 8).rgb(), surface.rgb());
        QVERIFY(picture->pixelColor(0, 540) != surface);
        // Some of the habit's colour (icon, progress) is in it.
        const QColor tint = NamedColors::color(QStringLiteral("habitColor5"), dark);
        bool tinted = false;
        // Scans every second pixel in each direction and stops at the first exact match with the
        // habit's colour.
        for (int y = 0; y < picture->height() && !tinted; y += 2)
            for (int x = 0; x < picture->width() && !tinted; x += 2)
                tinted = picture->pixelColor(x, y).rgb() == tint.rgb();
        QVERIFY(tinted);
    }

    // A screen on top of the list or the overview: each shares the habit it shows.
    void screensShareTheirHabit()
    {
        Habit* first = makeHabit(QStringLiteral("Sugar"));
        MainVC* habits = list();
        QVERIFY(habits);
        // With one habit, row 7 does not exist and no sheet appears; row 0 is the habit made
        // above.
        habits->shareHabit(7);
        QVERIFY(!harness->alert());
        habits->shareHabit(0);
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), QStringLiteral("Sugar"));
        // Cancel closes the sheet, and settle lets it go away before the overview is opened.
        QVERIFY(harness->answerAlert(QStringLiteral("Cancel")));
        ScreenHarness::settle();
        QVERIFY(!harness->alert());

        // Opens the habit's tabs through the list's own segue, then shares from the overview's
        // options cell.
        habits->performSegue(QLatin1String(MainVC::habitTabsSegue), QVariant::fromValue(first));
        ScreenHarness::settle();
        auto* overview = harness->find<TabOverviewVC>();
        QVERIFY(overview);
        overview->optionsCell()->onShareButtonPressed();
        QVERIFY(harness->alert());
        QCOMPARE(harness->alert()->title(), QStringLiteral("Sugar"));
        QVERIFY(harness->alert()->isActionSheet());
        // A picture sheet has exactly these four actions, in this order.
        QCOMPARE(actionTitles(harness->alert()),
                 (QStringList{"Copy picture", "Save as…", "Open with…", "Cancel"}));
    }

    void copyPicture()
    {
        AlertController* sheet = shareSheetOver(makeHabit(QStringLiteral("Sugar")));
        QVERIFY(sheet);
        QVERIFY(harness->answerAlert(QStringLiteral("Copy picture")));
        // The clipboard holds the image itself, at the full picture size.
        const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
        QCOMPARE(copied.size(), pictureSize);
        // A copy plays one success feedback and shows a toast.
        QCOMPARE(played(Haptics::success), 1);
        QCOMPARE(harness->shell().toastText(), QStringLiteral("Picture copied"));
    }

    // Save as: the chosen file holds the PNG; a cancelled dialog shares nothing and is no
    // error; a file that cannot be written says so and is not reported as shared.
    void saveAs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("error");
        QTest::newRow("chosen") << "picture.png" << true << false;
        QTest::newRow("cancelled") << "" << false << false;
        QTest::newRow("folder missing") << "missing/picture.png" << false << true;
    }

    void saveAs()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, saved);
        QFETCH(bool, error);
        QString suggested;
        std::function<void(const QString&)> answer;
        // Instead of showing a dialog, the chooser keeps the suggested path and the callback, so
        // the test can answer later.
        ShareSheet::setFileChooser([&](const QString& path, std::function<void(const QString&)> a) {
            suggested = path;
            answer = std::move(a);
        });
        // The slash in the habit's name is replaced in the suggested file name: "Sugar / Candy"
        // becomes "Sugar - Candy.png".
        QVERIFY(shareSheetOver(makeHabit(QStringLiteral("Sugar / Candy"))));
        QVERIFY(harness->answerAlert(QStringLiteral("Save as…")));
        ScreenHarness::settle();
        // The dialog is still open when the sheet has gone; its answer still arrives.
        QVERIFY(answer);
        QVERIFY(suggested.endsWith(QStringLiteral("/Sugar - Candy.png")));
        // An empty path stands for a cancelled dialog. The "missing" folder does not exist in
        // scratch, so that write fails.
        const QString path = chosen.isEmpty() ? QString() : scratch->filePath(chosen);
        // Cleared, so only the feedback caused by the answer is counted.
        Haptics::shared().clear();
        answer(path);
        QCOMPARE(played(Haptics::success), saved ? 1 : 0);
        QCOMPARE(played(Haptics::error), error ? 1 : 0);
        if (saved) {
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("png"));
            QCOMPARE(reader.size(), pictureSize);
            QCOMPARE(harness->shell().toastText(), QStringLiteral("Picture saved"));
        }
        // Only a failed write leaves an alert, and that alert is the generic error.
        QCOMPARE(harness->alert() != nullptr, error);
        if (error)
            QCOMPARE(harness->alert()->title(), Localization::text("error.generic.title"));
    }

    // Open with: the picture goes to the desktop as a file of our own folder, named after the
    // habit, and is removed once the chosen app had time to read it, at once when nothing
    // took it, and with the rest when the app quits.
    void openWith_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("nothing can open it") << false;
    }

    void openWith()
    {
        QFETCH(bool, taken);
        // 300 ms, so the QTRY_VERIFY below can wait for the taken file to be removed.
        DesktopOpener::shared().setKeepMilliseconds(300);
        QVERIFY(shareSheetOver(makeHabit(QStringLiteral("Sugar"))));
        // With nothing masked, the picture and its folders are still the user's alone.
        const mode_t oldMask = ::umask(0);
        const bool answered = harness->answerAlert(QStringLiteral("Open with…"));
        ::umask(oldMask);
        QVERIFY(answered);
        // Choosing the action makes exactly one hand-over to the launcher.
        QCOMPARE(launches.size(), 1);
        const QUrl target = launches.constFirst().target;
        QVERIFY(target.isLocalFile());
        const QString file = target.toLocalFile();
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("Sugar.png"));
        // The file lies in a folder of its own under the share folder set in init.
        QVERIFY(file.startsWith(scratch->path() + QStringLiteral("/share/")));
        QCOMPARE(QImageReader(file).size(), pictureSize);
        // Keeps only the permission bits; a path that stat cannot read gives 0, which fails the
        // checks below.
        const auto mode = [](const QString& path) {
            struct stat info = {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : mode_t(0);
        };
        // The share folder and the file's own folder are 0700 and the file is 0600, even though
        // the mask was 0.
        QCOMPARE(mode(DesktopOpener::shared().temporaryFolder()), mode_t(0700));
        QCOMPARE(mode(QFileInfo(file).absolutePath()), mode_t(0700));
        QCOMPARE(mode(file), mode_t(0600));
        ScreenHarness::settle();
        // A taken file plays success and leaves no alert. A file nothing took plays error, shows
        // an alert and is deleted at once.
        launches.constFirst().done(taken);
        QCOMPARE(played(Haptics::success), taken ? 1 : 0);
        QCOMPARE(played(Haptics::error), taken ? 0 : 1);
        QCOMPARE(harness->alert() != nullptr, !taken);
        if (taken) {
            QVERIFY(QFile::exists(file));
            // Still there right after it was taken, and gone once the 300 ms keep time has passed.
            QTRY_VERIFY(!QFile::exists(file));
        } else {
            QVERIFY(!QFile::exists(file));
        }
    }

    void temporaryFilesAreCleanedUp()
    {
        DesktopOpener& opener = DesktopOpener::shared();
        // Only the files matter here, so a 10×10 image is enough.
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        // Calls the opener directly, with no sheet; its own Done callback does nothing.
        opener.openImage(picture, QStringLiteral("first"), [](bool) {});
        QCOMPARE(launches.size(), 1);
        const QString first = launches.constFirst().target.toLocalFile();
        launches.constFirst().done(true);
        // A file left by an app that did not quit normally goes at the next hand-over.
        const QString staleFolder = QFileInfo(first).absolutePath();
        // The first file's folder gets access and modification times an hour back, so the next
        // openImage removes it together with the file.
        const time_t hourAgo = time(nullptr) - 3600;
        const utimbuf times{hourAgo, hourAgo};
        QCOMPARE(utime(QFile::encodeName(staleFolder).constData(), &times), 0);
        opener.openImage(picture, QStringLiteral("second"), [](bool) {});
        QVERIFY(!QFile::exists(first));
        const QString second = launches.constLast().target.toLocalFile();
        // The second file is kept, because its folder is new.
        QVERIFY(QFile::exists(second));
        // What is left goes when the app quits.
        opener.removeTemporaryFiles();
        QVERIFY(!QFile::exists(second));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Smoking" << "Smoking";
        // Separators and control characters become "-", leading dots are dropped, a title with
        // nothing left falls back to the app's name, and a long title is cut to 100 characters.
        QTest::newRow("separators") << "a/b\\c" << "a-b-c";
        QTest::newRow("hidden") << "..secret" << "secret";
        QTest::newRow("control") << "a\nb" << "a-b";
        QTest::newRow("empty") << "" << "Brevant";
        QTest::newRow("only dots") << "..." << "Brevant";
        QTest::newRow("long") << QString(300, QLatin1Char('x')) << QString(100, QLatin1Char('x'));
    }

    void fileNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, file);
        QCOMPARE(DesktopOpener::fileNameFor(title), file);
    }

    // The app's store page: copied as a link, opened in the desktop's browser; no Save as.
    void shareApp()
    {
        // Sharing the app gives a link sheet titled with the app's name, without Save as.
        AlertController* sheet = ShareManager::shareApp(list());
        QVERIFY(sheet);
        QCOMPARE(sheet->title(), QStringLiteral("Brevant"));
        QCOMPARE(actionTitles(sheet), (QStringList{"Copy link", "Open with…", "Cancel"}));
        QVERIFY(sheetModel(sheet)->isLink());
        QCOMPARE(sheetModel(sheet)->linkText(), ShareManager::storePageAddress());
        QVERIFY(harness->answerAlert(QStringLiteral("Copy link")));
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), ShareManager::storePageAddress());
        // The link is copied both as text and as a URL.
        QCOMPARE(copied->urls(), QList<QUrl>{QUrl(ShareManager::storePageAddress())});
        QCOMPARE(harness->shell().toastText(), QStringLiteral("Link copied"));

        // The second sheet is presented over whatever is on top. Open with hands the web address
        // itself to the launcher, not a file.
        ShareManager::shareApp(harness->top());
        QVERIFY(harness->answerAlert(QStringLiteral("Open with…")));
        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches.constFirst().target, QUrl(ShareManager::storePageAddress()));
    }

    void storePageAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        // Only http and https addresses with a host are accepted. An empty string, plain words, a
        // missing host, another scheme or a space in the host are all refused.
        QTest::newRow("https") << "https://example.org/brevant" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("words") << "not an address" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("other scheme") << "file:///etc/passwd" << false;
        QTest::newRow("spaces in host") << "https://exa mple.org" << false;
    }

    // An address that is no web address shows the generic error, never an empty sheet.
    void storePageAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        // Replaces the built-in address; init puts it back before the next test.
        ShareManager::setStorePageAddressForTesting(address);
        AlertController* shown = ShareManager::shareApp(list());
        QVERIFY(shown);
        // A valid address gives the action sheet; an invalid one gives a plain alert instead.
        QCOMPARE(shown->isActionSheet(), valid);
        if (!valid) {
            QCOMPARE(shown->title(), Localization::text("error.generic.title"));
            QCOMPARE(shown->message(), Localization::text("error.generic.description"));
            QCOMPARE(actionTitles(shown), QStringList{QStringLiteral("OK")});
            // The error alert has a single OK, is tinted habitColor1 and plays one light feedback.
            QCOMPARE(shown->tintColor(), NamedColors::shared().color(QStringLiteral("habitColor1")));
            QCOMPARE(played(Haptics::light), 1);
        }
    }

    // The built-in address is a web address and the one the AppStream data names.
    void builtInAddressIsTheHomepage()
    {
        QVERIFY(ShareManager::storePageUrl());
        // The macro supplies the metainfo file's path, which is read whole.
        QFile metainfo(QStringLiteral(BREVANT_METAINFO));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QByteArray data = metainfo.readAll();
        QVERIFY(data.contains(
            (QStringLiteral("<url type=\"homepage\">") + ShareManager::storePageAddress()).toUtf8()));
        // The software centre's page the rate card opens is this app's.
        const QString centre = QString::fromLatin1(AppLinks::softwareCentrePage);
        QVERIFY(data.contains(("<id>" + centre.mid(centre.indexOf(QLatin1String("://")) + 3) + "</id>").toUtf8()));
    }

    // The sheet as drawn: the preview holds the picture, or the link is written out.
    void sheetView_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("picture") << false;
        QTest::newRow("link") << true;
    }

    void sheetView()
    {
        QFETCH(bool, link);
        AlertController* sheet = link ? ShareManager::shareApp(list())
                                      : shareSheetOver(makeHabit(QStringLiteral("Sugar")));
        QVERIFY(sheet);
        // Its own engine and window draw the shell's view as the app does; the sheet's parts are
        // then found by object name.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine takes ownership of the provider.
        engine.addImageProvider(QStringLiteral("icons"), new IconProvider);
        QQuickWindow window;
        window.resize(390, 844);
        // The sheet is shown by the shell's view, as in the app.
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Shell/ShellView.qml")));
        // The shell is passed as an initial property, so it is set before the component completes.
        std::unique_ptr<QObject> shellView(component.createWithInitialProperties(
            {{QStringLiteral("shell"), QVariant::fromValue<QObject*>(&harness->shell())}}));
        QVERIFY2(shellView, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(shellView.get());
        // Parented to the window's content item and sized to the 390×844 window, so the sheet lays
        // out as on a phone-sized window.
        item->setParentItem(window.contentItem());
        item->setSize(window.size());
        window.show();
        if (link) {
            QTRY_VERIFY(QuickTestSupport::findItem(window.contentItem(), QStringLiteral("shareLink")));
        } else {
            QQuickItem* preview = nullptr;
            QTRY_VERIFY((preview = QuickTestSupport::findItem(window.contentItem(), QStringLiteral("sharePreview"))));
            QTRY_COMPARE(preview->property("status").toInt(), 1); // Image.Ready
            // The preview must be laid out wider than 100 and stay no taller than 200.
            QVERIFY(preview->width() > 100);
            QVERIFY(preview->height() <= 200);
        }
        shellView.reset();
    }
};

QTEST_MAIN(TestShare)
#include "tst_share.moc"
