#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTableWidget;

namespace quillery::subject_register {

/// A list of codes to tick, laid over a page. The rest of the form stays usable while it is open.
class TickList : public QWidget {
    Q_OBJECT

public:
    struct Column {
        QString header;
        int width = 0; ///< 0: what the others leave.
        bool editable = false;
    };

    struct Entry {
        bool ticked;
        QStringList cells; ///< One for each column; those missing are empty.
    };

    /// One use of the list.
    struct Task {
        QString title;
        std::vector<Entry> entries;
        QWidget* box; ///< Gets the focus when the list closes, unless OK left it unchanged.
        /// Is handed the cells of the ticked entries, on OK, and tells whether it changed anything.
        std::function<bool(const QList<QStringList>&)> take;
    };

    /// Beside the grid, the buttons leave the list low enough to open under the last rows of a page.
    enum class Buttons { Below, Beside };

    /// `columns` follow the column of ticks.
    TickList(const QString& name, QList<Column> columns, QWidget* page, Buttons buttons = Buttons::Below);

    /// Replaces the task that is running, if one is. The focus stays where it is.
    void open(Task task, const QRect& place);
    bool isOpen() const { return !isHidden(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildGrid();
    QLayout* makeButtons(Buttons place);
    void showEntry(int row, const Entry& entry);
    void tickAll(Qt::CheckState state);
    QList<QStringList> tickedCells() const;
    void confirm();
    /// Hides the list, and gives the focus to `focus` if there is one.
    void finish(QWidget* focus);

    QList<Column> m_columns;
    Task m_task{};
    /// Where the focus was when the list opened.
    QPointer<QWidget> m_focusBefore;
    QLabel* m_title;
    QTableWidget* m_grid;
};

} // namespace quillery::subject_register
