// Prompter: the questions and file choices the program puts to the player.
// The program asks through this interface so that tests can answer instead
// of a person; DialogPrompter is the one that shows real dialogs.
#pragma once

#include <QString>

class QWidget;

namespace ostrel {

class Prompter {
public:
    virtual ~Prompter() = default;

    enum class Answer { Yes, No, Cancel };

    // A warning with Yes and No; true on Yes.
    virtual bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) = 0;
    // A question with Yes, No and Cancel; Esc and closing it answer Cancel.
    virtual Answer AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text) = 0;
    // A warning with OK.
    virtual void Tell(QWidget* owner, const QString& caption, const QString& text) = 0;
    // An existing file to open, or empty when the player cancels.
    virtual QString ChooseFileToOpen(QWidget* owner, const QString& folder, const QString& filter) = 0;
    // A file to save to (the overwriting of an existing one confirmed), or
    // empty when the player cancels. A name without an extension gets defaultSuffix.
    virtual QString ChooseFileToSave(QWidget* owner, const QString& folder, const QString& defaultName,
                                     const QString& defaultSuffix, const QString& filter) = 0;
};

}  // namespace ostrel
