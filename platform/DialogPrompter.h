// DialogPrompter: puts the program's questions and file choices to the
// player with modal message boxes and file dialogs.
#pragma once

#include "platform/Prompter.h"

namespace ostrel {

class DialogPrompter : public Prompter {
public:
    bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) override;
    Answer AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text) override;
    void Tell(QWidget* owner, const QString& caption, const QString& text) override;
    QString ChooseFileToOpen(QWidget* owner, const QString& folder, const QString& filter) override;
    QString ChooseFileToSave(QWidget* owner, const QString& folder, const QString& defaultName,
                             const QString& defaultSuffix, const QString& filter) override;
};

}  // namespace ostrel
