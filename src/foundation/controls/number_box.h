#pragma once

#include <QAbstractSpinBox>

#include <optional>

namespace quillery {

/// A spinner for whole numbers that holds whatever is put into it: null, or a stored value that no check would pass.
/// It limits only how much can be typed. Ranges are a matter for a `LeaveCheck`.
class NumberBox : public QAbstractSpinBox {
    Q_OBJECT

public:
    /// `width` counts the characters that can be typed, a minus sign included.
    explicit NumberBox(const QString& name, int width = 3, QWidget* parent = nullptr);

    /// Always what the box shows, also in the middle of typing.
    std::optional<int> value() const;
    void setValue(std::optional<int> value);
    /// What one arrow adds or takes.
    void setStep(int step) { m_step = step; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QValidator::State validate(QString& text, int& position) const override;
    void stepBy(int steps) override;

signals:
    void valueChanged(std::optional<int> value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_width;
    int m_step = 1;
};

} // namespace quillery
