/*
 * Presents pupils' results as a read-only table, one row for each pupil. Cell texts are built anew
 * at each request from the stored rows, and the row colour depends only on the grade. setRows()
 * replaces everything at once within a model reset, so views drop what they held of the old rows.
 */
#include "exchange/grade_list_model.h"

#include "foundation/grades.h"

#include <QColor>

namespace quillery::exchange {

namespace {

constexpr QColor kGraded{255, 255, 255};
constexpr QColor kUngraded{255, 224, 224};

// The comparison is of exact texts: 1.5 counts as graded, while 1.50 or an empty grade does not.
bool isGraded(const QString& grade)
{
    static const QStringList grades{"0", "1", "1.5", "2", "2.5", "3", "3.5", "4", kGradePass};
    return grades.contains(grade);
}

} // namespace

void GradeListModel::setRows(std::vector<PupilGrades> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int GradeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GradeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : SectionCount;
}

QVariant GradeListModel::data(const QModelIndex& index, int role) const
{
    const auto& [pupil, total, grade, quality, literacy] = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        // The order must be that of the Section enum, because the column number is the index. The
        // first column stays blank, and the last counts the rows from 1.
        const Cell cells[SectionCount] = {{},    pupil.ID, pupil.NameX, pupil.Room, pupil.Ordinal,
                                          total, grade,    quality,     literacy,   index.row() + 1};
        return cells[index.column()].text();
    }
    case Qt::BackgroundRole:
        return isGraded(grade) ? kGraded : kUngraded;
    case Qt::TextAlignmentRole:
        // The flags are passed as a plain int, the form in which views read this role.
        return (index.column() == Name ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter).toInt();
    default:
        return {};
    }
}

QVariant GradeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList headers{"เลือก", "หมายเลข", "ชื่อสกุล", "ห้อง", "เลขที่", "คะแนน", "เกรด", "คุณฯ", "อ่านฯ", "ลำดับ"};
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? headers.value(section) : QVariant();
}

} // namespace quillery::exchange
