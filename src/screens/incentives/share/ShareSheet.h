#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AlertController;
class ShareImageItemSource;
class ViewController;

// The app's own share sheet (a desktop has no system one): a preview of the picture or the
// link, and Copy, Save as… (pictures, as PNG) and Open with… (the desktop's handler).
class ShareSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by ShareManager")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool isLink READ isLink CONSTANT)
    Q_PROPERTY(QString linkText READ linkText CONSTANT)
    Q_PROPERTY(QUrl previewSource READ previewSource CONSTANT)
    Q_PROPERTY(qreal previewAspectRatio READ previewAspectRatio CONSTANT)

public:
    // Asks where to save (the suggested path given) and answers with the chosen path, or an
    // empty one when the user cancels. Tests put a stand-in in place of the file dialog.
    using FileChooser =
        std::function<void(const QString& suggestedPath, std::function<void(const QString&)>)>;

    // Presents the sheet over `from`; `completion` hears true once the item was passed on.
    static AlertController* present(ViewController* from, const ShareImageItemSource& item,
                                    std::function<void(bool)> completion = {});
    static AlertController* present(ViewController* from, const QUrl& url, const QString& title,
                                    std::function<void(bool)> completion = {});

    QString title() const { return m_title; }
    bool isLink() const { return m_image.isNull(); }
    QString linkText() const { return m_url.toDisplayString(); }
    QUrl previewSource() const;
    qreal previewAspectRatio() const;

    void copy();
    void saveAs();
    // Writes the picture as PNG, replacing the file only once it is written whole.
    bool saveTo(const QString& path);
    void openWith();

    static void setFileChooser(FileChooser chooser);
    // Where a picture is first offered to be saved: the pictures folder, named after the title.
    QString suggestedPath() const;

private:
    ShareSheet(ViewController* from, QImage image, QUrl url, QString title,
               std::function<void(bool)> completion);
    AlertController* show();
    // Success: the completion and the toast; failure: the generic error alert.
    void finish(bool ok, const QString& toastKey = {});
    void release();

    QPointer<ViewController> m_from;
    QImage m_image;
    QUrl m_url;
    QString m_title;
    std::function<void(bool)> m_completion;
    int m_pending = 0;
    bool m_alertGone = false;
};
