// CHyperLink: a text control that looks and acts like a web link: blue,
// underlined, hand cursor, tooltip; a click or the space key opens its target.
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>
#include <QUrl>

namespace ostrel {

class LinkOpener;

class CHyperLink : public QLabel {
public:
    // Option bits.
    static constexpr int HL_UNDERLINE = 0x01;       // underline the font
    static constexpr int HL_FIT_TO_TEXT = 0x04;     // size the control to its text
    static constexpr int HL_FOCUS_ON_CLICK = 0x10;  // take the focus on a press

    explicit CHyperLink(QWidget* parent = nullptr);
    CHyperLink(const QString& text, QWidget* parent = nullptr);

    // The address or file to open; when left empty, Attach takes the text.
    void SetTarget(const QString& target) { m_target = target; }
    QString Target() const { return m_target; }
    int Options() const { return m_options; }

    // Turns the plain text control into the link, once its owner has given it
    // its text, place, alignment and target: an empty text shows the target,
    // the font gets its underline, the control shrinks to the text, and the
    // tooltip carries the text the owner gave (none when that was empty).
    void Attach();

    // Opens the target through the link opener; true when it was accepted.
    bool OpenTarget();

    // The address handed to the opener for a target: a local file as a file
    // URL; anything without a scheme of its own is taken as a web address.
    static QUrl TargetUrl(const QString& target);

    // The opener that every link uses; null puts back the desktop's. Not owned.
    static void SetOpener(LinkOpener* opener);

    bool IsArmed() const { return m_armed; }
    bool IsHovering() const { return m_hover; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FitToText();

    // Armed by a press or by gaining the focus, disarmed only by losing the
    // focus: a release opens the target while armed.
    bool m_armed = false;
    // The pointer is over the control, which then holds the mouse grab so that
    // it sees the pointer leave.
    bool m_hover = false;
    int m_options = HL_UNDERLINE | HL_FIT_TO_TEXT | HL_FOCUS_ON_CLICK;
    QString m_target;
    QFont m_linkFont;
    bool m_attached = false;
};

}  // namespace ostrel
