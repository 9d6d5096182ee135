/*
 * Puts questions and file choices to the player through modal Qt message boxes and file dialogs.
 * Each one blocks until it is answered, and the button or selection chosen is mapped back to the
 * caller's plain result.
 */
#include "platform/DialogPrompter.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace ostrel {

bool DialogPrompter::AskYesNo(QWidget* owner, const QString& caption, const QString& text)
{
    // Yes is the default button, so Enter answers true; any other way of closing the box reads as
    // false.
    return QMessageBox::warning(owner, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

Prompter::Answer DialogPrompter::AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                    owner);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc maps to Cancel, and the default branch below turns any other result into Cancel too.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void DialogPrompter::Tell(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
}

QString DialogPrompter::ChooseFileToOpen(QWidget* owner, const QString& folder, const QString& filter)
{
    QFileDialog dialog(owner, QObject::tr("Open"), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A rejected dialog and an empty selection both yield an empty string, which callers take as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DialogPrompter::ChooseFileToSave(QWidget* owner, const QString& folder, const QString& defaultName,
                                         const QString& defaultSuffix, const QString& filter)
{
    QFileDialog dialog(owner, QObject::tr("Save As"), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    // Preselects defaultName inside folder; for example, folder "games" and name "a.sav" give
    // "games/a.sav".
    dialog.selectFile(QDir(folder).filePath(defaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace ostrel
