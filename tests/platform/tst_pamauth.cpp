// Runs under pam_wrapper with the test's own service files and password database (see
// tests/CMakeLists.txt); the system's PAM configuration is never read or changed.
#include "AuthenticationDialog.h"
#include "LAContext.h"
#include "Localization.h"
#include "PamAuthenticator.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Outcome = PamAuthenticator::Outcome;
// Registers Outcome with QVariant so it can be a data column and can be read back from the
// finished signal's arguments.
Q_DECLARE_METATYPE(PamAuthenticator::Outcome)

namespace {
// Upper bound for every wait on PAM, long enough to include its deliberate failure delay.
constexpr int pamTimeoutMs = 15000;

// Starts one check and blocks until it finishes. The password is a detached copy, so start can
// wipe it without touching typed or a shared literal. If the copy is not empty after start, or
// finished never arrives, the result is unavailable, so a row expecting success or failed also
// fails when start does not clear the password.
Outcome check(PamAuthenticator& pam, const QString& user, const QByteArray& typed)
{
    QSignalSpy finished(&pam, &PamAuthenticator::finished);
    QByteArray password = typed;
    password.detach();
    pam.start(user, password);
    if (!password.isEmpty() || !finished.wait(pamTimeoutMs))
        return Outcome::unavailable;
    // The outcome is the first argument of the first finished emission.
    return finished.constFirst().constFirst().value<Outcome>();
}
} // namespace

class TestPamAuth : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Skips every test in the class unless PAM_WRAPPER is exactly "1".
        if (qEnvironmentVariable("PAM_WRAPPER") != QLatin1String("1"))
            QSKIP("needs pam_wrapper (libpam-wrapper) and the test's PAM services");
        Localization::configure();
    }

    // Only the exact password succeeds: a change of case, a trailing space and a one-character
    // prefix are all refused.
    void passwords_data()
    {
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("right") << QByteArray("secret") << Outcome::success;
        QTest::newRow("wrong") << QByteArray("secreT") << Outcome::failed;
        QTest::newRow("longer") << QByteArray("secret ") << Outcome::failed;
        QTest::newRow("one character") << QByteArray("s") << Outcome::failed;
    }
    void passwords()
    {
        QFETCH(QByteArray, typed);
        QFETCH(Outcome, outcome);
        PamAuthenticator pam;
        QCOMPARE(check(pam, QStringLiteral("alice"), typed), outcome);
        // Once finished has fired, the authenticator must no longer be running, so the same object
        // could start again.
        QVERIFY(!pam.isRunning());
    }

    // PAM's failure delay is kept: a refused password costs time, so guessing is slow. PAM
    // varies the 2 s it is asked for by up to a quarter either way.
    void aRefusalTakesTheFailureDelay()
    {
        PamAuthenticator pam;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(check(pam, QStringLiteral("alice"), "guess"), Outcome::failed);
        // The lowest delay PAM may choose is 2 s minus a quarter, 1.5 s; checking for at least
        // 1000 ms leaves margin for timer granularity.
        QVERIFY2(timer.elapsed() >= 1000, qPrintable(QString::number(timer.elapsed())));
    }

    void anUnknownUserIsRefused()
    {
        PamAuthenticator pam;
        // An unknown user gets failed, the same answer as a wrong password, not unavailable.
        QCOMPARE(check(pam, QStringLiteral("mallory"), "secret"), Outcome::failed);
    }

    void messagesArePassedOn()
    {
        // The "brevant-chatty" service sends messages during the check. Each message signal
        // carries its text and a flag, where true marks an error and false an informational
        // message, and both kinds must appear at least once.
        PamAuthenticator pam(QStringLiteral("brevant-chatty"));
        QSignalSpy messages(&pam, &PamAuthenticator::message);
        QCOMPARE(check(pam, QStringLiteral("bob"), "secret"), Outcome::success);
        bool info = false, error = false;
        for (const QList<QVariant>& m : std::as_const(messages)) {
            QVERIFY(!m.at(0).toString().isEmpty());
            (m.at(1).toBool() ? error : info) = true;
        }
        QVERIFY(info);
        QVERIFY(error);
    }

    // A second question is put to the user; the password typed for the first is not reused.
    void aSecondPromptIsAskedNotAnsweredWithThePassword()
    {
        PamAuthenticator pam(QStringLiteral("brevant-twice"));
        QSignalSpy prompts(&pam, &PamAuthenticator::promptRequested);
        QSignalSpy finished(&pam, &PamAuthenticator::finished);
        QByteArray password("secret");
        password.detach();
        pam.start(QStringLiteral("carol"), password);
        QVERIFY(prompts.wait(pamTimeoutMs));
        QCOMPARE(prompts.size(), 1);
        // The prompt arrives while the check is still open, before any result.
        QVERIFY(finished.isEmpty());
        QByteArray response("secret");
        response.detach();
        pam.answer(response);
        // answer must wipe the response buffer it was given, just as start wipes the password.
        QVERIFY(response.isEmpty());
        QVERIFY(finished.wait(pamTimeoutMs));
        QCOMPARE(finished.constFirst().constFirst().value<Outcome>(), Outcome::success);
        // Still exactly one prompt, so the password given to start was not used to answer the
        // second question.
        QCOMPARE(prompts.size(), 1);
    }

    void aCancelledQuestionEndsTheCheckWithoutAResult()
    {
        PamAuthenticator pam(QStringLiteral("brevant-twice"));
        QSignalSpy prompts(&pam, &PamAuthenticator::promptRequested);
        QSignalSpy finished(&pam, &PamAuthenticator::finished);
        QByteArray password("secret");
        pam.start(QStringLiteral("carol"), password);
        QVERIFY(prompts.wait(pamTimeoutMs));
        pam.cancel();
        // cancel stops the check at once, and no result follows within 2.5 s.
        QVERIFY(!pam.isRunning());
        QVERIFY(!finished.wait(2500));
        // The next check starts clean, after the cancelled one has let PAM go.
        QByteArray again("secret");
        // The same object is reused; it must accept a new start and reach a result after the
        // cancelled check.
        pam.start(QStringLiteral("carol"), again);
        QVERIFY(prompts.wait(pamTimeoutMs));
        QByteArray response("secret");
        pam.answer(response);
        QVERIFY(finished.wait(pamTimeoutMs));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().value<Outcome>(), Outcome::success);
    }

    void canAuthenticate()
    {
        PamAuthenticator pam;
        QVERIFY(pam.canAuthenticate(QStringLiteral("alice")));
        // An empty user name is refused without running PAM.
        QVERIFY(!pam.canAuthenticate(QString()));
        // Neither the app's service nor "other": PAM cannot be used.
        QTemporaryDir empty;
        // Service directories pointing at an empty temporary directory leave PAM with no service
        // file to load.
        pam.setServiceDirectories({empty.path()});
        QVERIFY(!pam.canAuthenticate(QStringLiteral("alice")));
    }

    // The platform context through its dialog: two wrong passwords are retried in the
    // dialog, the right one unlocks.
    void contextRetriesInItsDialogThenSucceeds()
    {
        LAContext context;
        context.setUser(QStringLiteral("alice"));
        AuthenticationDialog& dialog = AuthenticationDialog::shared();
        std::optional<std::pair<bool, std::optional<LAError>>> reply;
        context.evaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthentication,
                               QStringLiteral("why"), [&](bool ok, std::optional<LAError> error) {
                                   reply = std::make_pair(ok, error);
                               });
        QVERIFY(dialog.isActive());
        QCOMPARE(dialog.reason(), QStringLiteral("why"));
        QVERIFY(dialog.prompt().contains(QStringLiteral("alice")));
        // Runs maxTries - 1 wrong attempts, one fewer than the limit, so the dialog stays open for
        // the last try.
        for (int attempt = 0; attempt < LAContext::maxTries - 1; ++attempt) {
            const int question = dialog.question();
            dialog.submit(QStringLiteral("wrong"));
            QVERIFY(dialog.isBusy());
            // A change in the question counter marks the next question, shown once PAM has refused
            // the attempt.
            QTRY_VERIFY_WITH_TIMEOUT(dialog.question() != question, pamTimeoutMs);
            QVERIFY(dialog.isActive());
            QVERIFY(!dialog.isBusy());
            QCOMPARE(dialog.notice(), Localization::text("passlock.dialog.wrong"));
            // No reply has been given to the caller between wrong attempts.
            QVERIFY(!reply);
        }
        dialog.submit(QStringLiteral("secret"));
        QTRY_VERIFY_WITH_TIMEOUT(reply.has_value(), pamTimeoutMs);
        QVERIFY(reply->first);
        QVERIFY(!dialog.isActive());
    }

    void contextFailsAfterTheLastWrongPassword()
    {
        LAContext context;
        context.setUser(QStringLiteral("alice"));
        AuthenticationDialog& dialog = AuthenticationDialog::shared();
        std::optional<std::pair<bool, std::optional<LAError>>> reply;
        context.evaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthentication,
                               QStringLiteral("why"), [&](bool ok, std::optional<LAError> error) {
                                   reply = std::make_pair(ok, error);
                               });
        // The loop stops early if the reply arrives, so a change in maxTries cannot submit into a
        // closed dialog.
        for (int attempt = 0; attempt < LAContext::maxTries && !reply; ++attempt) {
            dialog.submit(QStringLiteral("wrong"));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isBusy(), pamTimeoutMs);
        }
        QVERIFY(reply);
        QVERIFY(!reply->first);
        // Running out of tries reports authenticationFailed.
        QCOMPARE(reply->second->code, LAError::authenticationFailed);
        QVERIFY(!dialog.isActive());
    }

    // Cancelling while PAM still checks: the answer is cancel, even if PAM then says yes.
    void cancelWinsOverALateSuccess()
    {
        LAContext context;
        context.setUser(QStringLiteral("alice"));
        AuthenticationDialog& dialog = AuthenticationDialog::shared();
        QList<bool> replies;
        std::optional<LAError> error;
        context.evaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthentication,
                               QStringLiteral("why"), [&](bool ok, std::optional<LAError> e) {
                                   replies << ok;
                                   error = e;
                               });
        dialog.submit(QStringLiteral("secret"));
        dialog.cancel();
        // The cancel reply is delivered synchronously inside cancel, before PAM has finished.
        QCOMPARE(replies, QList<bool>({false}));
        QCOMPARE(error->code, LAError::userCancel);
        // Gives the pending PAM check time to succeed; its late result must not add a second
        // reply.
        QTest::qWait(500);
        QCOMPARE(replies, QList<bool>({false}));
        QVERIFY(!dialog.isActive());
    }

    void emptyInputIsNeverSent()
    {
        LAContext context;
        context.setUser(QStringLiteral("alice"));
        AuthenticationDialog& dialog = AuthenticationDialog::shared();
        context.evaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthentication,
                               QStringLiteral("why"), [](bool, std::optional<LAError>) {});
        // An empty submission neither marks the dialog busy nor starts the authenticator.
        dialog.submit(QString());
        QVERIFY(!dialog.isBusy());
        QVERIFY(!context.authenticator().isRunning());
    }

    void biometricsOnlyCannotBeEvaluated()
    {
        LAContext context;
        context.setUser(QStringLiteral("alice"));
        LAError error;
        // The biometrics-only policy reports biometryNotAvailable through the error out-parameter;
        // the plain policy can be evaluated without passing one.
        QVERIFY(!context.canEvaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthenticationWithBiometrics, &error));
        QCOMPARE(error.code, LAError::biometryNotAvailable);
        QVERIFY(context.canEvaluatePolicy(LAContextProtocol::Policy::deviceOwnerAuthentication));
    }
};

// Unlike the other test files, this one uses QTEST_MAIN rather than the GUI-less variant, so it
// runs under a full application object.
QTEST_MAIN(TestPamAuth)
#include "tst_pamauth.moc"
