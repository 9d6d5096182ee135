// CNextStartNotes: what a run has to tell the player that it could not tell
// at the moment it happened. A run ended from outside (a signal) keeps the
// designer's unsaved design in a file of its own and names it at the next
// start; settings that could not be written are told at the quit the player
// chose, or else at the next start; and a settings file that could not be
// read, kept aside, is named as the run starts.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace ostrel {

class CDesignerWindow;
class Profile;
class Prompter;

class CNextStartNotes {
    Q_DECLARE_TR_FUNCTIONS(CNextStartNotes)

public:
    // What a kept design's file is named after, among the game files.
    static constexpr const char* kKeptDesignName = "Unsaved design";

    explicit CNextStartNotes(Profile& profile);

    // At an end nobody chose: the designer's unsaved design goes into a new
    // file in folder, which the settings remember for the next start.
    void KeepDesign(CDesignerWindow& designer, const QString& folder);
    // After the settings were written (or not): a failure is told once, to
    // the player now when playerPresent, else in a note for the next start.
    void CheckSettingsWritten(Prompter& prompter, QWidget* owner, bool playerPresent);
    // At start: tells what the settings file and the last run left to tell,
    // and forgets it. Returns the design kept at the last run's end, to be
    // opened again, or empty.
    QString TellAtStart(Prompter& prompter, QWidget* owner);

    // Where the note of unwritten settings is left: not beside the
    // settings, whose folder may be the one that cannot be written.
    static QString NoteFile();

private:
    Profile& m_profile;
    bool m_bWriteFailureTold = false;
};

}  // namespace ostrel
