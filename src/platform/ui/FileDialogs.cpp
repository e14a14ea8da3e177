/*
 * Asks for a file to open or save and delivers the answer through a callback. A chooser set with
 * setChooser takes every request in place of the dialog; otherwise a modal QFileDialog is built
 * from the request and deletes itself on close.
 */
#include "FileDialogs.h"

#include <QFileDialog>

#include <memory>
#include <utility>

namespace {
FileDialogs::Chooser& standIn()
{
    // Empty until setChooser is called; setting an empty function brings the dialog back.
    static FileDialogs::Chooser chooser;
    return chooser;
}
} // namespace

void FileDialogs::setChooser(Chooser chooser)
{
    standIn() = std::move(chooser);
}

void FileDialogs::choose(const Request& request, Answer answer)
{
    if (standIn()) {
        standIn()(request, std::move(answer));
        return;
    }
    auto* dialog = new QFileDialog(nullptr, request.title, request.suggestedPath, request.filter);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.defaultSuffix.isEmpty())
        dialog->setDefaultSuffix(request.defaultSuffix);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Exactly one answer, whether a file was chosen or the dialog was closed.
    auto answered = std::make_shared<bool>(false);
    // QFileDialog emits fileSelected before finished, so the shared flag makes finished skip its
    // empty answer. The callback thus runs once: with the path, or with an empty string when the
    // dialog is closed without a choice.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [answer, answered](const QString& path) {
        *answered = true;
        answer(path);
    });
    QObject::connect(dialog, &QFileDialog::finished, dialog, [answer, answered] {
        if (!std::exchange(*answered, true))
            answer(QString());
    });
    dialog->open();
}
