/*
 * Carries messages across the end of a run and the start of the next. KeepDesign saves the
 * designer's unsaved design to a file and records its path in the profile under
 * "user/kept_design". CheckSettingsWritten reports a profile write failure either in a message box
 * or by writing a note file. TellAtStart, called as a run begins, reports a settings file that was
 * set aside. It then reads and deletes the note, removes the kept-design entry and returns that
 * path. The profile entry and the note file are the only links between one run and the next.
 */
#include "app/CNextStartNotes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <string>

#include "app/CDesignerWindow.h"
#include "document/GameFile.h"
#include "platform/Profile.h"
#include "platform/Prompter.h"

namespace ostrel {

namespace {

const QString kTitle = QStringLiteral("Ostrel");
const QString kUserSection = QStringLiteral("user");
const QString kKeptDesign = QStringLiteral("kept_design");

// A note is two lines (the settings file, the reason); anything larger is
// no note of ours.
constexpr qsizetype kMaxNoteSize = 64 * 1024;

}  // namespace

CNextStartNotes::CNextStartNotes(Profile& profile) : m_profile(profile)
{
}

QString CNextStartNotes::NoteFile()
{
    // The note goes under the per-user application data folder, named "settings-not-written".
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("settings-not-written"));
}

void CNextStartNotes::KeepDesign(CDesignerWindow& designer, const QString& folder)
{
    QString reason;
    // An empty path means nothing was kept; the failure is printed only when a reason came back,
    // otherwise the call returns silently.
    const QString path = designer.KeepUnsavedDesign(folder, QLatin1String(kKeptDesignName), &reason);
    if (path.isEmpty()) {
        if (!reason.isEmpty())
            std::fprintf(stderr, "ostrel: the unsaved design could not be kept in %s: %s\n",
                         qPrintable(QDir::toNativeSeparators(folder)), qPrintable(reason));
        return;
    }
    std::fprintf(stderr, "ostrel: the unsaved design was saved to %s\n", qPrintable(QDir::toNativeSeparators(path)));
    // Only a design that was written is recorded; TellAtStart reads this entry and removes it.
    m_profile.WriteProfileString(kUserSection, kKeptDesign, path);
}

void CNextStartNotes::CheckSettingsWritten(Prompter& prompter, QWidget* owner, bool playerPresent)
{
    const QString why = m_profile.WriteProblem();
    // An empty WriteProblem means the write succeeded, and the flag keeps a failure from being
    // told twice by the same object.
    if (why.isEmpty() || m_bWriteFailureTold)
        return;
    m_bWriteFailureTold = true;
    const QString shown = QDir::toNativeSeparators(m_profile.Location());
    std::fprintf(stderr, "ostrel: settings not written: %s: %s\n", qPrintable(shown), qPrintable(why));
    if (playerPresent) {
        prompter.Tell(owner, kTitle,
                      tr("Ostrel could not save its settings in\n%1\n\nbecause %2. What this run changed in them "
                         "(the window's place, records, recent games) is not kept.")
                          .arg(shown, why));
        return;
    }
    // Nobody is there to tell: the next start does.
    const QString note = NoteFile();
    // The application data folder may not exist yet, so it is made before the note is written.
    QDir().mkpath(QFileInfo(note).absolutePath());
    // The note is the location line and the reason line, each ending in '\n', in UTF-8. For
    // example "s.ini\nno space\n" splits back into "s.ini", "no space" and an empty third piece.
    const QByteArray text = (m_profile.Location() + QLatin1Char('\n') + why + QLatin1Char('\n')).toUtf8();
    GameFile file;
    if (!file.Write(QFile::encodeName(note).toStdString(),
                    std::string_view(text.constData(), std::size_t(text.size()))))
        std::fprintf(stderr, "ostrel: no note of it could be left in %s: %s\n", qPrintable(note),
                     file.Reason().c_str());
}

QString CNextStartNotes::TellAtStart(Prompter& prompter, QWidget* owner)
{
    if (!m_profile.SetAside().isEmpty()) {
        const QString shown = QDir::toNativeSeparators(m_profile.Location());
        const QString aside = QDir::toNativeSeparators(m_profile.SetAside());
        std::fprintf(stderr, "ostrel: settings not read: %s: %s; kept as %s\n", qPrintable(shown),
                     qPrintable(m_profile.SetAsideReason()), qPrintable(aside));
        prompter.Tell(owner, kTitle,
                      tr("Ostrel could not read its settings file\n%1\n\nbecause %2. The file has been kept as\n%3\n\n"
                         "The game starts with its usual settings.")
                          .arg(shown, m_profile.SetAsideReason(), aside));
    }

    GameFile note;
    const std::string notePath = QFile::encodeName(NoteFile()).toStdString();
    // A note that cannot be read, usually because none was left, is skipped.
    if (note.Read(notePath)) {
        // Taken away before it is told, so that it is told once.
        QFile::remove(NoteFile());
        // At most kMaxNoteSize bytes are decoded; anything past 64 KiB is ignored.
        const QByteArray bytes(note.Bytes().data(),
                               qsizetype(std::min<std::size_t>(note.Bytes().size(), kMaxNoteSize)));
        const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
        // A note with fewer than two lines, or an empty one among the first two, is deleted
        // without being told.
        if (lines.size() >= 2 && !lines[0].isEmpty() && !lines[1].isEmpty()) {
            std::fprintf(stderr, "ostrel: settings not written at the last end: %s: %s\n", qPrintable(lines[0]),
                         qPrintable(lines[1]));
            prompter.Tell(
                owner, kTitle,
                tr("When Ostrel last ended, it could not save its settings in\n%1\n\nbecause %2. What that run "
                   "changed in them (the window's place, records, recent games) was not kept.")
                    .arg(QDir::toNativeSeparators(lines[0]), lines[1]));
        }
    }

    const QString kept = m_profile.GetProfileString(kUserSection, kKeptDesign);
    if (kept.isEmpty())
        return {};
    // The entry is removed before the message so that the design is named only once; the path is
    // returned for the caller to reopen.
    m_profile.RemoveProfileEntry(kUserSection, kKeptDesign);
    std::fprintf(stderr, "ostrel: the design kept when the last run was ended: %s\n",
                 qPrintable(QDir::toNativeSeparators(kept)));
    prompter.Tell(owner, kTitle,
                  tr("Ostrel was ended while you were designing a puzzle that was not saved. The design was saved "
                     "in\n%1\n\nand opens in the designer again.")
                      .arg(QDir::toNativeSeparators(kept)));
    return kept;
}

}  // namespace ostrel
