// CGroupHeader: a band header of the New Game dialog, painted as a white label
// tab with a round right end and an etched line along its top edge.
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace ostrel {

class CGroupHeader : public QWidget {
public:
    // The caption font is the application's; the header only borrows a copy.
    explicit CGroupHeader(const QString& text, const QFont& captionFont, QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Pixel sizes of the tab; they do not follow the dialog's font.
    const int m_tabWidth = 160;
    const int m_capOffset = 7;
    const int m_tabHeight = 15;
    const int m_textIndent = 7;

    QString m_text;
    QFont m_captionFont;
};

}  // namespace ostrel
