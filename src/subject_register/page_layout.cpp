/*
 * Supplies the layouts, spacings and fixed sizes that the pages share. There are two kinds of
 * grid: tables, filled with `addHeaders` and `addCell`, whose rows stretch and shrink with the
 * window, and forms, filled with `addField`, whose one-line boxes keep their height. The grids are
 * made without a parent, so the caller must put them into a layout or a widget.
 */
#include "subject_register/page_layout.h"

#include "foundation/controls/labels.h"

namespace quillery::subject_register {

namespace {

// Cells may shrink to this and grow to `kBoxHeight`, so from 24 to 32.
constexpr int kLowestCell = 24;

} // namespace

QBoxLayout* pageLayout(QWidget* page, QBoxLayout::Direction direction)
{
    // Passing the page as parent installs the layout on it, so the page owns it.
    auto* layout = new QBoxLayout(direction, page);
    layout->setContentsMargins(theme::kMargin, theme::kSpacing, theme::kMargin, theme::kSpacing);
    layout->setSpacing(theme::kMargin);
    return layout;
}

QGridLayout* tableLayout()
{
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(4);
    table->setVerticalSpacing(2);
    return table;
}

void addHeaders(QGridLayout* table, int firstColumn, const QStringList& headers)
{
    // Headers take row 0, so cells belong in row 1 and below. Three headers from column 2 fill
    // columns 2, 3 and 4.
    int column = firstColumn;
    for (const QString& header : headers)
        table->addWidget(makeLabel({}, header, theme::Text::Body, theme::kBrand), 0, column++, Qt::AlignCenter);
}

void addCell(QGridLayout* table, int row, int column, QWidget* control, Qt::Alignment alignment)
{
    // With the vertical hint ignored, the control's own preferred height cannot hold a row open;
    // only the limits below and the equal stretch of the rows decide.
    control->setSizePolicy(control->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    control->setMinimumHeight(kLowestCell);
    control->setMaximumHeight(kBoxHeight);
    table->addWidget(control, row, column, alignment);
    table->setRowStretch(row, 1);
}

QGridLayout* formLayout()
{
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(theme::kMargin);
    form->setVerticalSpacing(theme::kSpacing);
    form->setColumnMinimumWidth(0, kCaptionWidth);
    form->setColumnStretch(1, 1);
    return form;
}

int addField(QGridLayout* form, const QString& caption, QWidget* box, const QString& captionName)
{
    // An empty grid already reports one row. Without the test on `count`, the first field would
    // land in row 1.
    const int row = form->count() == 0 ? 0 : form->rowCount();
    QLabel* label = makeCaption(caption, captionName);
    label->setFixedHeight(kBoxHeight);
    form->addWidget(label, row, 0, Qt::AlignTop);

    // Asking by class name covers every kind of spin box without including their headers.
    const bool isNumber = box->inherits("QAbstractSpinBox");
    if (isNumber)
        box->setFixedWidth(kNumberWidth);
    // Only the multi-line texts may grow; they share the height that the fixed boxes leave over.
    if (!box->inherits("QPlainTextEdit"))
        box->setFixedHeight(kBoxHeight);
    box->setAccessibleName(caption);
    // A number box keeps to the left of its cell; the empty alignment lets the others fill theirs.
    form->addWidget(box, row, 1, isNumber ? Qt::AlignLeft : Qt::Alignment());
    return row;
}

QLayout* captionedAbove(const QString& caption, QWidget* box)
{
    box->setFixedSize(kNumberWidth, kBoxHeight);
    box->setAccessibleName(caption);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->addWidget(makeCaption(caption));
    layout->addWidget(box, 0, Qt::AlignLeft);
    return layout;
}

QWidget* makeRule(Qt::Orientation orientation)
{
    auto* rule = new QWidget;
    theme::setBackColour(rule, theme::kLine);
    if (orientation == Qt::Horizontal)
        rule->setFixedHeight(1);
    else
        rule->setFixedWidth(1);
    return rule;
}

} // namespace quillery::subject_register
