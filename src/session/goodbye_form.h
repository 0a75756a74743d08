#pragma once

#include "foundation/form.h"

namespace quillery::session {

/// The closing screen. It goes by itself after ten seconds.
class GoodbyeForm : public Form {
    Q_OBJECT

public:
    /// The first also closes on a click.
    enum Variant { ledraii_goodbye, ledra_goodbye2 };

    GoodbyeForm(Variant variant, Session& session, QWidget* parent);

protected:
    void setUp() override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_closesOnClick;
};

} // namespace quillery::session
