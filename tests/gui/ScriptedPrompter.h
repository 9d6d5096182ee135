// A prompter that answers the game's questions and file choices from a
// script instead of a person, and keeps what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/Prompter.h"

namespace ostrel::test {

class ScriptedPrompter : public Prompter {
public:
    struct SaveRequest {
        QString folder, defaultName, defaultSuffix, filter;
    };

    bool AskYesNo(QWidget*, const QString& caption, const QString& text) override
    {
        if (whenAsked)
            whenAsked();
        captions.append(caption);
        questions.append(text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text.toStdString();
            return false;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Answered from threeWay, else from answers as Yes or No; a question
    // asked with none scripted fails the test.
    Answer AskYesNoCancel(QWidget* owner, const QString& caption, const QString& text) override
    {
        if (threeWay.empty())
            return AskYesNo(owner, caption, text) ? Answer::Yes : Answer::No;
        if (whenAsked)
            whenAsked();
        captions.append(caption);
        questions.append(text);
        const Answer answer = threeWay.front();
        threeWay.pop_front();
        return answer;
    }

    void Tell(QWidget*, const QString& caption, const QString& text) override
    {
        if (whenTold)
            whenTold();
        captions.append(caption);
        told.append(text);
    }

    QString ChooseFileToOpen(QWidget*, const QString& folder, const QString& filter) override
    {
        openFolders.append(folder);
        openFilters.append(filter);
        return Next(openChoices, "open");
    }

    QString ChooseFileToSave(QWidget*, const QString& folder, const QString& defaultName, const QString& defaultSuffix,
                             const QString& filter) override
    {
        saveRequests.push_back({folder, defaultName, defaultSuffix, filter});
        return Next(saveChoices, "save");
    }

    // Run as each question is put, before it is answered, and as each
    // message is shown, before it is closed.
    std::function<void()> whenAsked;
    std::function<void()> whenTold;
    // Answers in order; an empty choice is a cancelled dialog.
    std::deque<bool> answers;
    std::deque<Answer> threeWay;
    std::deque<QString> openChoices;
    std::deque<QString> saveChoices;

    QStringList captions;
    QStringList questions;
    QStringList told;
    QStringList openFolders;
    QStringList openFilters;
    std::vector<SaveRequest> saveRequests;

private:
    static QString Next(std::deque<QString>& choices, const char* what)
    {
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected " << what << " dialog";
            return {};
        }
        QString choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

}  // namespace ostrel::test
