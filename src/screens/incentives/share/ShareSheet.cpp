/*
 * Offers a picture or a link through the app's own action sheet. present() checks its input and
 * creates a sheet that holds either an image or a URL; with no image it counts as a link. show()
 * builds the alert, with the sheet as its QML content and Copy, Save as… (pictures only), Open
 * with… and Cancel as actions. The sheet has no parent and deletes itself through release() only
 * once its alert is destroyed and no save or open is still waiting on an answer. finish() reports
 * every outcome: to the completion, then as an error alert or a toast.
 */
#include "ShareSheet.h"

#include "ActionSheet.h"
#include "AlertController.h"
#include "AlertDialog.h"
#include "CrashReporter.h"
#include "DesktopOpener.h"
#include "FileDialogs.h"
#include "Haptics.h"
#include "Localization.h"
#include "ShareImageItemSource.h"
#include "WindowShell.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace {
// A function-local static holding the chooser set by setFileChooser(); it is empty until one is
// set, and saveAs() then falls back to the desktop dialog.
ShareSheet::FileChooser& chooser()
{
    static ShareSheet::FileChooser current;
    return current;
}

// The desktop's own save dialog, for a PNG.
void chooseWithDialog(const QString& suggested, std::function<void(const QString&)> chosen)
{
    FileDialogs::Request request;
    request.save = true;
    request.title = Localization::text("share.save.title");
    request.suggestedPath = suggested;
    request.filter = Localization::text("share.save.filter");
    request.defaultSuffix = QStringLiteral("png");
    FileDialogs::choose(request, std::move(chosen));
}
} // namespace

ShareSheet::ShareSheet(ViewController* from, QImage image, QUrl url, QString title,
                       std::function<void(bool)> completion)
    : m_from(from), m_image(std::move(image)), m_url(std::move(url)), m_title(std::move(title)),
      m_completion(std::move(completion))
{
}

AlertController* ShareSheet::present(ViewController* from, const ShareImageItemSource& item,
                                     std::function<void(bool)> completion)
{
    // With no view or no picture, nothing is shown, nullptr is returned and the completion is
    // never called.
    if (!from || item.image().isNull())
        return nullptr;
    // Created with raw `new`; the sheet's lifetime is managed by release(), not by an owner.
    return (new ShareSheet(from, item.item(QString()), {}, item.linkMetadata().title,
                           std::move(completion)))->show();
}

AlertController* ShareSheet::present(ViewController* from, const QUrl& url, const QString& title,
                                     std::function<void(bool)> completion)
{
    // An invalid URL shows nothing and returns nullptr.
    if (!from || !url.isValid())
        return nullptr;
    return (new ShareSheet(from, {}, url, title, std::move(completion)))->show();
}

AlertController* ShareSheet::show()
{
    auto* alert = new AlertController(m_title, QString(), AlertController::actionSheetStyle);
    alert->setAttributedTitle(ActionSheet::sheetTitle(m_title));
    // The sheet lives until its alert is gone and no hand-over is under way, so an answer
    // that comes late (a file dialog, the portal) still finds it.
    alert->setContent(QStringLiteral("share"), this,
                      QUrl(QStringLiteral("qrc:/qt/qml/Brevant/Incentives/ShareSheetContent.qml")));
    // With no QObject parent, nothing else deletes the sheet; only release() does.
    setParent(nullptr);
    // Because `this` is the context object, the connection goes away if the sheet is deleted
    // first.
    connect(alert, &QObject::destroyed, this, [this] {
        m_alertGone = true;
        release();
    });
    alert->addAction(Localization::text(isLink() ? "share.action.copy.link" : "share.action.copy"),
                     AlertAction::defaultStyle, [this] { copy(); });
    if (!isLink())
        alert->addAction(Localization::text("share.action.saveas"), AlertAction::defaultStyle,
                         [this] { saveAs(); });
    alert->addAction(Localization::text("share.action.openwith"), AlertAction::defaultStyle,
                     [this] { openWith(); });
    // Cancel needs no handler: it only closes the alert, whose destruction then leads to
    // release().
    alert->addAction(Localization::text("button.cancel"), AlertAction::cancel);
    Haptics::shared().play(Haptics::light);
    m_from->present(alert);
    return alert;
}

QUrl ShareSheet::previewSource() const
{
    // A link sheet has no picture, so it gets an empty preview URL.
    if (m_image.isNull())
        return {};
    // A smaller copy is enough for the sheet and keeps the data link short.
    const QImage small = m_image.width() > 720
                             ? m_image.scaledToWidth(720, Qt::SmoothTransformation)
                             : m_image;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    small.save(&buffer, "PNG");
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

qreal ShareSheet::previewAspectRatio() const
{
    // Guards against a zero height; a 1080 × 1080 picture gives 1.0.
    return m_image.isNull() || m_image.height() == 0 ? 1.0 : qreal(m_image.width()) / m_image.height();
}

void ShareSheet::copy()
{
    // The clipboard takes ownership of the QMimeData passed to setMimeData.
    auto* data = new QMimeData;
    if (isLink()) {
        // The link is set both as a URL and as fully encoded text, so targets that accept only
        // plain text still receive it.
        data->setUrls({m_url});
        data->setText(m_url.toString(QUrl::FullyEncoded));
    } else {
        data->setImageData(m_image);
    }
    QGuiApplication::clipboard()->setMimeData(data);
    finish(true, isLink() ? QStringLiteral("share.copied.link") : QStringLiteral("share.copied.image"));
}

QString ShareSheet::suggestedPath() const
{
    // Falls back to the home folder when the platform reports no pictures folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return folder + QLatin1Char('/') + DesktopOpener::fileNameFor(m_title) + QStringLiteral(".png");
}

void ShareSheet::setFileChooser(FileChooser fileChooser)
{
    chooser() = std::move(fileChooser);
}

void ShareSheet::saveAs()
{
    // m_pending keeps the sheet alive after its alert is gone, until the chooser answers.
    ++m_pending;
    // If the sheet has been deleted by the time the answer arrives, the callback returns without
    // touching it.
    QPointer<ShareSheet> guard(this);
    const auto chosen = [guard](const QString& path) {
        if (!guard)
            return;
        --guard->m_pending;
        // Cancelled: nothing was shared, and nothing went wrong either.
        if (!path.isEmpty())
            guard->finish(guard->saveTo(path), QStringLiteral("share.saved"));
        // Runs after the decrement: if the alert is already gone and this was the last pending
        // answer, the sheet is deleted now.
        guard->release();
    };
    if (chooser())
        chooser()(suggestedPath(), chosen);
    else
        chooseWithDialog(suggestedPath(), chosen);
}

bool ShareSheet::saveTo(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit(). A failure at
    // any step leaves the old file as it was, logs the error and returns false.
    QSaveFile file(path);
    // Private like everything the app writes: it shows the user's habit and progress.
    if (m_image.isNull() || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !m_image.save(&file, "PNG") ||
        !file.commit()) {
        CrashReporter::log(QStringLiteral("ShareSheet: could not save the picture: ") + file.errorString());
        return false;
    }
    return true;
}

void ShareSheet::openWith()
{
    ++m_pending;
    QPointer<ShareSheet> guard(this);
    const auto done = [guard](bool ok) {
        if (!guard)
            return;
        --guard->m_pending;
        // No toast key is passed, so a successful open shows no toast.
        guard->finish(ok);
        guard->release();
    };
    if (isLink())
        DesktopOpener::shared().openUrl(m_url, done);
    else
        DesktopOpener::shared().openImage(m_image, m_title, done);
}

void ShareSheet::finish(bool ok, const QString& toastKey)
{
    // The completion hears every outcome, false as well as true.
    if (m_completion)
        m_completion(ok);
    if (!ok) {
        Haptics::shared().play(Haptics::error);
        // m_from is a QPointer and may be null if the view has already been destroyed.
        if (m_from)
            AlertDialog::showGenericErrorIfFailed(m_from, false);
        return;
    }
    if (!toastKey.isEmpty() && m_from && m_from->shell())
        m_from->shell()->showToast(Localization::text(toastKey));
}

void ShareSheet::release()
{
    // Called both from the alert's destruction and from each pending answer, so whichever comes
    // last deletes the sheet; deleteLater() defers the deletion until after the current callback
    // returns.
    if (m_alertGone && m_pending == 0)
        deleteLater();
}
