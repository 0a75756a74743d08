#pragma once

#include "platform/table.h"

namespace quillery::test {

/// Each row with its values joined by commas; null is the empty text.
inline QStringList joinedRows(const Table& table)
{
    QStringList rows;
    for (const Row& row : table) {
        QStringList values;
        for (const QString& column : row.columns())
            values << row.text(column);
        rows << values.join(',');
    }
    return rows;
}

} // namespace quillery::test
