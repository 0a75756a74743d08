#pragma once

#include "task_form/entry_rule.h"
#include "task_form/pupil_row.h"

#include <QAbstractTableModel>
#include <QColor>

namespace quillery {

/// The headers of the columns that every grid has.
struct GridHeaders {
    QString tick = "เลือก";
    QString id = "หมายเลข";
    QString name = "ชื่อสกุล";
    QString room = "ห้อง";
    QString ordinal = "เลขที่";
    QString remark = "หมายเหตุ"; ///< Empty: the grid has no remark column.
};

struct ValueColumn {
    enum class Access {
        Locked,    ///< Takes neither clicks nor keys.
        Reachable, ///< The cursor can stand in it, but nothing can be typed.
        Open,
    };

    QString name; ///< Such as `UM1`.
    QString header = "xx";
    bool usable = true; ///< An unusable column is greyed.
    EntryRule rule;
    Access access = Access::Locked;
    bool highlighted = false; ///< In the colour of the column that is being filled.
    QColor colour;            ///< When valid, it stands for the usual colour of a usable or an unusable column.
};

/// The rows of a task form's grid (`ChRg`): tick, ID, name, room and seat, then the form's value columns, then the
/// remark. An `int column` here always counts value columns; the view's own column numbers are called sections.
class PupilModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Section { TickSection, IdSection, NameSection, RoomSection, OrdinalSection, FirstValueSection };

    PupilModel(GridHeaders headers, std::vector<ValueColumn> columns, QObject* parent);

    const std::vector<PupilRow>& rows() const { return m_rows; }
    void setRows(std::vector<PupilRow> rows);
    /// The first row of the pupil with exactly this ID.
    std::optional<int> rowOf(const QString& id) const;
    int changedRowCount() const;

    void editRow(int row, const std::function<void(PupilRow&)>& edit);
    /// Edits every row, and repaints once.
    void editRows(const std::function<void(PupilRow&)>& edit);

    int valueColumnCount() const { return static_cast<int>(m_columns.size()); }
    const ValueColumn& valueColumn(int column) const { return m_columns.at(column); }
    void setValueColumn(int column, ValueColumn description);
    void setAccess(int column, ValueColumn::Access access);
    void setHighlighted(int column, bool highlighted);

    bool isTickable() const { return m_tickable; }
    void setTickable(bool tickable);
    /// Whether a changed row takes a colour. Its changed cells are bold either way.
    void setColoursChangedRows(bool colours) { m_coloursChangedRows = colours; }
    /// For a list that is only looked at: each row has the one colour that `rule` gives it.
    void setRowColours(std::function<QColor(const PupilRow&)> rule) { m_rowColour = std::move(rule); }

    static int sectionOf(int column) { return FirstValueSection + column; }
    std::optional<int> columnAt(int section) const;
    bool hasRemark() const { return !m_headers.remark.isEmpty(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString textAt(const PupilRow& row, int section) const;
    QColor colourAt(const PupilRow& row, int section) const;
    void repaintAll();

    GridHeaders m_headers;
    std::vector<ValueColumn> m_columns;
    std::vector<PupilRow> m_rows;
    QHash<QString, int> m_rowsById;
    bool m_tickable = false;
    bool m_coloursChangedRows = true;
    std::function<QColor(const PupilRow&)> m_rowColour;
};

} // namespace quillery
