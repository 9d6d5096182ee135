// CWelcomeCard: the short card that greets a new player over the board: what
// to do and which keys help. It is painted into a picture that the game view
// draws over its frame, since no widget can sit above the view's native window.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

namespace ostrel {

class CWelcomeCard {
    Q_DECLARE_TR_FUNCTIONS(CWelcomeCard)

public:
    // The card for a view of viewSize logical pixels at the given device
    // pixel ratio, in device pixels; it shrinks to fit a small view. Null
    // when the view is too small to hold it.
    static QImage Paint(double devicePixelRatio, QSize viewSize);
    // Its lines: a heading, then one line for each thing to know.
    static QString Title();
    static QStringList Lines();
};

}  // namespace ostrel
