/*
 * Builds a fresh caption font on every call; nothing is cached.
 */
#include "ui/CaptionFont.h"

#include <QString>
#include <QStringList>

namespace ostrel {

QFont MakeCaptionFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    // With neither family installed, the hint still asks for some sans face.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace ostrel
