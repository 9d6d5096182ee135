// CHelpWindow: the program's help, a window of its own that browses the help
// pages built into the program, with back, forward and contents buttons.
#pragma once

#include <QDialog>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

namespace ostrel {

class CHelpWindow : public QDialog {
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
