#include "ui/DialogUnits.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace ostrel {

namespace {

// x * num / den rounded to the nearest integer, halves away from zero.
int MulDivRound(int x, int num, int den)
{
    const long long product = static_cast<long long>(x) * num;
    const long long half = den / 2;
    return static_cast<int>(product >= 0 ? (product + half) / den : (product - half) / den);
}

}  // namespace

QFont DialogUnits::DialogFont()
{
    QFont font;
    // Liberation Sans has Arial's metrics; DejaVu Sans is on every desktop.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Same rounding as the classic dialog manager: (width / 26 + 1) / 2.
    m_baseX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_baseX = qMax(1, m_baseX);
    m_baseY = qMax(1, metrics.height());
}

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(qMax(1, baseX)), m_baseY(qMax(1, baseY))
{
}

int DialogUnits::X(int dlu) const
{
    return MulDivRound(dlu, m_baseX, 4);
}

int DialogUnits::Y(int dlu) const
{
    return MulDivRound(dlu, m_baseY, 8);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    const int left = X(x);
    const int top = Y(y);
    // Corners are converted, not sizes, so neighbouring controls meet exactly.
    return QRect(left, top, X(x + width) - left, Y(y + height) - top);
}

}  // namespace ostrel
