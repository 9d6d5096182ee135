// CRangeSpinBox: a number box that tells when a typed number lies outside its
// range instead of silently dropping the keystroke that went too far; leaving
// the box then sets the nearest number of the range.
#pragma once

#include <QSpinBox>
#include <functional>

namespace ostrel {

class CRangeSpinBox : public QSpinBox {
public:
    explicit CRangeSpinBox(QWidget* parent = nullptr);

    // Told the number typed whenever the text holds a number out of range.
    void SetOutOfRangeHandler(std::function<void(int typed)> handler) { m_outOfRange = std::move(handler); }

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    // The number in text, without prefix and suffix; false when there is none.
    bool Typed(const QString& text, int& number) const;

    std::function<void(int)> m_outOfRange;
};

}  // namespace ostrel
