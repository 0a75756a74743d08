/*
 * Holds the value of every field with the value it was loaded with, tells watchers of changes and
 * prepares values for saving. Fields, column names and entries are three parallel lists, so one
 * index found by name serves them all. A change goes through set, which stores it before any
 * watcher hears of it.
 */
#include "subject_register/subject_draft.h"

#include "foundation/text.h"
#include "platform/error_guard.h"

namespace quillery::subject_register {

namespace {

bool isText(Kind kind)
{
    return kind == Kind::Line || kind == Kind::Paragraphs;
}

QStringList columnsOf(const std::vector<Field>& fields)
{
    QStringList columns;
    for (const Field& field : fields)
        columns << field.column;
    return columns;
}

// Tells a missing row from a missing column: the first gives an empty text or 0, the second a null
// value.
QVariant storedValue(const Field& field, const Table& rows)
{
    if (rows.isEmpty())
        return isText(field.kind) ? QVariant("") : QVariant(0);
    // A file that lacks a column can still be looked at. Its save fails at the statement that names the column.
    return rows.has(field.column) ? rows[0].value(field.column) : QVariant();
}

} // namespace

SubjectDraft::SubjectDraft(std::vector<Field> fields, const Table& subjects, const Table& subjects2)
    : m_fields(std::move(fields)), m_columns(columnsOf(m_fields))
{
    for (const Field& field : m_fields) {
        const QVariant stored = storedValue(field, writesSubjects2(field.statement) ? subjects2 : subjects);
        m_entries.push_back({stored, stored});
    }
}

// Setting a value back to the loaded one makes the column unedited again.
bool SubjectDraft::isEdited(const QString& column) const
{
    const Entry& entry = m_entries[indexOf(column)];
    return entry.value != entry.loaded;
}

void SubjectDraft::set(const QString& column, const QVariant& value)
{
    Entry& entry = m_entries[indexOf(column)];
    // Ends the round when a watcher writes the same value back. A watcher must not add another to
    // its own column, since that could move the list being walked.
    if (entry.value == value)
        return;
    entry.value = value;
    for (const Watcher& watcher : entry.watchers)
        watcher(value);
}

void SubjectDraft::watch(const QString& column, Watcher watcher)
{
    Entry& entry = m_entries[indexOf(column)];
    watcher(entry.value);
    entry.watchers.push_back(std::move(watcher));
}

QVariant SubjectDraft::valueToSave(const QString& column) const
{
    const Entry& entry = m_entries[indexOf(column)];
    const Kind kind = field(column).kind;
    const QString text = entry.value.toString();
    // An untouched text is saved exactly as loaded, while an edited one is trimmed first.
    if (isText(kind))
        return isEdited(column) ? cNullTrim(text) : text;
    if (kind == Kind::Status)
        return entry.value.isNull() ? QString("0") : text;
    // A number that is null or cannot be read as an integer is saved as 0.
    return toInteger(entry.value).value_or(0);
}

size_t SubjectDraft::indexOf(const QString& column) const
{
    const int index = m_columns.indexOf(column);
    if (index < 0)
        throw Fault("Column is not found.", column);
    return index;
}

} // namespace quillery::subject_register
