/*
 * Shows a frameless farewell that closes through `accept`, either when its timer fires or, in one
 * variant, on a mouse press. The constructor builds the labels and starts the timer, and
 * `paintEvent` draws the backdrop behind them.
 */
#include "session/goodbye_form.h"

#include "foundation/controls/labels.h"
#include "foundation/controls/photo_box.h"
#include "foundation/sounds.h"
#include "session/artwork.h"

#include <QBoxLayout>
#include <QPainter>
#include <QTimer>

namespace quillery::session {

namespace {
constexpr int kShownForMs = 10000;
constexpr int kLogoSide = 140;
} // namespace

// The name is chosen from `variant` and not from `m_closesOnClick`, because the base class is
// constructed before that member is set.
GoodbyeForm::GoodbyeForm(Variant variant, Session& session, QWidget* parent)
    : Form(variant == ledraii_goodbye ? "ledraii_goodbye" : "ledra_goodbye2", session, parent),
      m_closesOnClick(variant == ledraii_goodbye)
{
    setWindowTitle("Quillerys'2551 Program");
    setFrameless({560, 380}, theme::kBrand);
    if (m_closesOnClick)
        setCursor(Qt::PointingHandCursor);

    auto* logo = new PhotoBox({});
    logo->setFixedSize(kLogoSide, kLogoSide);
    logo->setPicture(logoPicture(2 * kLogoSide));
    QLabel* farewell = makeLabel({}, "สวัสดี", theme::Text::Title, theme::kOnBrand);
    farewell->setFont(displayFont(34));

    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(logo, 0, Qt::AlignCenter);
    layout->addWidget(farewell, 0, Qt::AlignCenter);
    layout->addWidget(makeLabel({}, windowTitle(), theme::Text::Heading, theme::kOnBrandSoft), 0, Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(makeLabel("lblDate", "Compile " + session.Compile_Date, theme::Text::Small, theme::kOnBrandSoft),
                      0, Qt::AlignCenter);

    auto* timer = new QTimer(this);
    timer->setObjectName("Timer2");
    timer->callOnTimeout(this, &QDialog::accept);
    // The ten seconds count from construction, not from the moment the form is shown.
    timer->start(kShownForMs);
}

void GoodbyeForm::setUp()
{
    PlayWave1(session(), "chord.wav");
}

void GoodbyeForm::mousePressEvent(QMouseEvent* /*event*/)
{
    if (m_closesOnClick)
        accept();
}

void GoodbyeForm::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    paintBackdrop(painter, rect());
    painter.setPen(theme::kOnBrandSoft);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so without
    // the adjustment the right and bottom lines would fall outside the form.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quillery::session
