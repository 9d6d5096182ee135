// CAboutDlg: the About box, with the program's version, the maker's rights
// notice, a picture of the board and a link to the program's home page.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "ui/CHyperLink.h"

namespace ostrel {

class CAboutDlg : public QDialog {
    // The class's own name is the context of its texts in the translations.
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    static constexpr int IDD = 100;          // the dialog
    static constexpr int IDC_LINK = 1000;    // the home-page link
    static constexpr int IDB_PICTURE = 163;  // the board picture (bitmap resource)

    explicit CAboutDlg(QWidget* parent = nullptr);

    CHyperLink& Link() { return m_link; }
    QLabel& Notice() { return m_notice; }
    QLabel& Picture() { return m_picture; }
    QPushButton& OkButton() { return m_ok; }

private:
    // Lays the controls out from their dialog units and attaches the link.
    void InitDialog();

    QLabel m_version;
    QLabel m_notice;
    QPushButton m_ok;
    CHyperLink m_link;
    QLabel m_picture;
};

}  // namespace ostrel
