#pragma once

#include <QComboBox>

namespace quillery {

/// A drop-down list on which a choice is always deliberate: keys open the list instead of stepping through it, and the
/// mouse wheel does nothing.
class Chooser : public QComboBox {
    Q_OBJECT

public:
    explicit Chooser(const QString& name, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace quillery
