#pragma once

#include <QWidget>

namespace quillery {

/// The light, rounded surface on which a form groups its controls.
class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(const QString& name = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quillery
