#pragma once

#include <QLineEdit>

namespace quillery::attendance {

/// A box for digits between fixed separators.
class MaskedBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskedBox(const QString& name, const QString& mask = {});

    /// Empty without a digit. A value that was set comes back as it was, also one that does not fit the mask.
    QString value() const;
    void setValue(const QString& value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QString m_setValue;
    QString m_shownAs;
};

} // namespace quillery::attendance
