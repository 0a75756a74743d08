#include "answer_sheets/scanner_file.h"

#include "answer_sheets/answer_file.h"

namespace quillery::answer_sheets {

namespace {

constexpr int kLongestQuizName = 99;
constexpr int kIdField = 4;
constexpr int kFirstAnswerField = 11;
constexpr int kFirstKeyField = 12;
constexpr int kFieldsPerItem = 4;
constexpr char16_t kNoAnswer = u'0';
const QString kGap = "  ";

using Fields = QList<QStringView>;

/// A line that does not begin with the quiz name goes on with the record before it.
QStringList recordsOf(const QStringList& lines, const QString& quizName)
{
    const QString start = quizName + ',';
    QStringList records;
    for (const QString& line : lines.mid(1)) {
        if (line.startsWith(start))
            records << line;
        else if (!records.isEmpty())
            records.last() += '\n' + line;
    }
    return records;
}

/// Only a field that a comma ends is known to be whole.
Fields fieldsOf(const QString& record)
{
    Fields fields = QStringView(record).split(',');
    fields.removeLast();
    return fields;
}

/// A character for each item, up to the last that is filled. A double mark counts as none.
QString itemCharacters(const Fields& fields, int firstField)
{
    QString characters;
    qsizetype filled = 0;
    for (qsizetype index = firstField; index < fields.size(); index += kFieldsPerItem) {
        const QStringView field = fields[index].trimmed();
        characters += field.size() == 1 ? field.front() : QChar(kNoAnswer);
        if (!field.isEmpty())
            filled = characters.size();
    }
    return characters.left(filled);
}

} // namespace

std::optional<QString> quizNameOf(const QStringList& lines)
{
    const qsizetype comma = lines.value(1).indexOf(',');
    if (comma < 1 || comma > kLongestQuizName)
        return std::nullopt;
    return lines[1].left(comma);
}

QStringList convertedRows(const QStringList& lines, const QString& quizName)
{
    const QStringList records = recordsOf(lines, quizName);
    const QString keySheet = records.value(0);
    const QString key = itemCharacters(fieldsOf(keySheet), kFirstKeyField);

    QStringList rows{kKeyRowId + kGap + key};
    for (const QString& record : records) {
        const Fields fields = fieldsOf(record);
        // A line break inside the ID would split the row, and its second half could pass for another pupil's.
        const QString id = fields.value(kIdField).toString().simplified();
        rows << zeroFilledId(id) + kGap
                    + itemCharacters(fields, kFirstAnswerField).leftJustified(key.size(), kNoAnswer, /*truncate=*/true);
    }
    return rows;
}

} // namespace quillery::answer_sheets
