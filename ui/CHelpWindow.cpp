#include "ui/CHelpWindow.h"

#include <QFile>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The help pages are Qt resources so that they can link to one another by
// name; the library that holds them is static, so its initialiser is pulled
// in by name here.
static void InitHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace ostrel {

QUrl CHelpWindow::ContentsUrl()
{
    InitHelpResources();
    // The pages of a language live in a folder named as the language; the
    // English ones, which every other falls back to, at the top.
    //: The folder of the help pages in this language: its code, as the name of this translation file has it.
    const QString language = tr("en");
    const QString translated = QStringLiteral("/help/%1/index.html").arg(language);
    if (language != QLatin1String("en") && QFile::exists(QLatin1Char(':') + translated))
        return QUrl(QStringLiteral("qrc:") + translated);
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

CHelpWindow::CHelpWindow(QWidget* parent)
    : QDialog(parent), m_back(this), m_forward(this), m_contents(this), m_browser(this)
{
    InitHelpResources();
    setWindowTitle(tr("Ostrel Help"));
    // A help window stays open beside the game: no modal loop, and it can be
    // minimised and maximised like any window.
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_back.setText(tr("Back"));
    m_back.setArrowType(Qt::LeftArrow);
    m_back.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back.setEnabled(false);
    m_forward.setText(tr("Forward"));
    m_forward.setArrowType(Qt::RightArrow);
    m_forward.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_forward.setEnabled(false);
    m_contents.setText(tr("Contents"));
    m_contents.setToolButtonStyle(Qt::ToolButtonTextOnly);

    m_browser.setOpenLinks(true);
    m_browser.setOpenExternalLinks(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&m_back);
    buttons->addWidget(&m_forward);
    buttons->addWidget(&m_contents);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(&m_browser, 1);

    connect(&m_back, &QToolButton::clicked, &m_browser, &QTextBrowser::backward);
    connect(&m_forward, &QToolButton::clicked, &m_browser, &QTextBrowser::forward);
    connect(&m_contents, &QToolButton::clicked, &m_browser, &QTextBrowser::home);
    connect(&m_browser, &QTextBrowser::backwardAvailable, &m_back, &QToolButton::setEnabled);
    connect(&m_browser, &QTextBrowser::forwardAvailable, &m_forward, &QToolButton::setEnabled);
    connect(&m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser.documentTitle();
        const QString help = tr("Ostrel Help");
        //: The help window's title: the program's help and the page shown.
        setWindowTitle(title.isEmpty() || title == help ? help : tr("Ostrel Help - %1").arg(title));
    });

    m_browser.setSource(ContentsUrl());
    resize(560, 480);
}

void CHelpWindow::ShowContents()
{
    if (m_browser.source() != ContentsUrl()) {
        m_browser.setSource(ContentsUrl());
    }
    show();
    raise();
    activateWindow();
}

}  // namespace ostrel
