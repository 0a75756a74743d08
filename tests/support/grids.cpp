/*
 * Reads a grid's texts and headers from its model, and clicks a cell with a real mouse event in
 * the view.
 */
#include "support/grids.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace quillery::test {

QStringList gridColumn(QWidget& form, int section, const QString& grid)
{
    const QAbstractItemModel& model = *find<QTableView>(form, grid).model();
    QStringList texts;
    // Rows come from the model, so those scrolled out of sight are included.
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, section).data().toString();
    return texts;
}

QStringList gridHeaders(QWidget& form, int first, int last, const QString& grid)
{
    QStringList texts;
    for (int section = first; section <= last; ++section)
        texts << find<QTableView>(form, grid).model()->headerData(section, Qt::Horizontal).toString();
    return texts;
}

void clickCell(QWidget& form, int row, int section, const QString& grid)
{
    auto& view = find<QTableView>(form, grid);
    const QModelIndex cell = view.model()->index(row, section);
    // Scrolling comes first, because visualRect is relative to the viewport and a cell out of view
    // would put the click outside it.
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    QApplication::processEvents();
}

} // namespace quillery::test
