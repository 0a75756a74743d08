#pragma once

#include "platform/table.h"
#include "subject_register/fields.h"

#include <functional>

namespace quillery::subject_register {

/// The subject as it stands between the load and a save. The boxes show it and write into it, and the save reads it
/// alone: a value that nobody touched never passes through a box, so no box can alter it.
///
/// Columns are named without regard to case. Naming one that is no field throws.
class SubjectDraft {
public:
    /// The tables hold the subject's two rows. Without a row, its texts are empty and its numbers 0.
    SubjectDraft(std::vector<Field> fields, const Table& subjects, const Table& subjects2);
    Q_DISABLE_COPY_MOVE(SubjectDraft)

    const std::vector<Field>& fields() const { return m_fields; }
    const Field& field(const QString& column) const { return m_fields[indexOf(column)]; }
    bool has(const QString& column) const { return m_columns.indexOf(column) >= 0; }

    const QVariant& value(const QString& column) const { return m_entries[indexOf(column)].value; }
    QString text(const QString& column) const { return value(column).toString(); }
    bool isTicked(const QString& column) const { return toInteger(value(column)) == 1; }
    /// Whether the value differs from the one that was loaded.
    bool isEdited(const QString& column) const;

    void set(const QString& column, const QVariant& value);

    using Watcher = std::function<void(const QVariant& value)>;
    /// Calls `watcher` with the column's value, now and at every change.
    void watch(const QString& column, Watcher watcher);

    /// Never null.
    QVariant valueToSave(const QString& column) const;

private:
    struct Entry {
        QVariant loaded;
        QVariant value;
        std::vector<Watcher> watchers;
    };

    size_t indexOf(const QString& column) const;

    std::vector<Field> m_fields;
    ColumnNames m_columns;
    std::vector<Entry> m_entries;
};

} // namespace quillery::subject_register
