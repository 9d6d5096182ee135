#include "app/CRangeSpinBox.h"

#include <algorithm>

namespace ostrel {

CRangeSpinBox::CRangeSpinBox(QWidget* parent) : QSpinBox(parent)
{
}

bool CRangeSpinBox::Typed(const QString& text, int& number) const
{
    QString digits = text;
    if (!prefix().isEmpty() && digits.startsWith(prefix()))
        digits.remove(0, prefix().size());
    if (!suffix().isEmpty() && digits.endsWith(suffix()))
        digits.chop(suffix().size());
    bool ok = false;
    number = locale().toInt(digits.trimmed(), &ok);
    return ok;
}

QValidator::State CRangeSpinBox::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    int number = 0;
    // A number below the range may still grow into it as the player types;
    // one above it cannot.
    if (state == QValidator::Acceptable || !Typed(text, number) || number <= maximum())
        return state;
    // Kept as typed, so that the player sees what the message is about.
    if (m_outOfRange)
        m_outOfRange(number);
    return QValidator::Intermediate;
}

void CRangeSpinBox::fixup(QString& text) const
{
    int number = 0;
    if (Typed(text, number) && (number < minimum() || number > maximum())) {
        if (m_outOfRange)
            m_outOfRange(number);
        text = textFromValue(std::clamp(number, minimum(), maximum()));
        return;
    }
    QSpinBox::fixup(text);
}

}  // namespace ostrel
