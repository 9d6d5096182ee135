// CHelpWindow: the program's help, a window of its own that browses the help
// pages built into the program, with back, forward and contents buttons.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace ostrel {

class CHelpWindow : public QDialog {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CHelpWindow)

public:
    // The first page: the table of contents.
    static QUrl ContentsUrl();

    explicit CHelpWindow(QWidget* parent = nullptr);

    // Brings the window up at the contents page, whatever it showed before.
    void ShowContents();

    QTextBrowser& Browser() { return m_browser; }
    QToolButton& BackButton() { return m_back; }
    QToolButton& ForwardButton() { return m_forward; }
    QToolButton& ContentsButton() { return m_contents; }

private:
    QToolButton m_back;
    QToolButton m_forward;
    QToolButton m_contents;
    QTextBrowser m_browser;
};

}  // namespace ostrel
