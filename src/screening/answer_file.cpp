#include "screening/answer_file.h"

#include <QSet>

#include <algorithm>

namespace quillery::screening {

namespace {

constexpr int kIdLength = 5;

/// A blank further on is no separator, but an item left unanswered.
qsizetype idLengthOf(const QString& firstLine)
{
    const qsizetype blank = firstLine.indexOf(' ');
    return blank > 0 && blank < kIdLength ? blank : kIdLength;
}

QSet<QString> beginningsOf(const QStringList& ids)
{
    QSet<QString> beginnings;
    for (const QString& id : ids) {
        for (qsizetype length = 1; length <= id.size(); ++length)
            beginnings.insert(id.first(length));
    }
    return beginnings;
}

/// One line alone cannot tell a gap after the ID from first items left unanswered, so all of them are asked.
qsizetype firstAnswerColumn(const QStringList& lines, qsizetype idLength)
{
    std::optional<qsizetype> lowest;
    for (const QString& line : lines) {
        qsizetype column = idLength;
        while (column < line.size() && line[column] == ' ')
            ++column;
        if (column < line.size())
            lowest = std::min(column, lowest.value_or(column));
    }
    return lowest.value_or(idLength);
}

} // namespace

int AnswerLine::answer(int position) const
{
    const QChar mark = position < answers.size() ? answers[position] : QChar();
    return mark >= '0' && mark <= '5' ? mark.digitValue() : 0;
}

QList<AnswerLine> parseAnswerLines(QStringList lines, const QStringList& knownIds)
{
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    if (lines.isEmpty())
        return {};

    const QString firstLine = lines.first();
    const qsizetype idLength = idLengthOf(firstLine);
    const QSet<QString> known = beginningsOf(knownIds);
    lines.removeIf([&](const QString& line) { return !known.contains(line.left(idLength)); });

    // A first line that is a questionnaire, and no heading, shows the columns whoever filled it in.
    const bool opensWithQuestionnaire =
        std::ranges::all_of(firstLine.left(idLength), [](QChar c) { return c.isDigit(); });
    const qsizetype start =
        firstAnswerColumn(opensWithQuestionnaire ? lines + QStringList{firstLine} : lines, idLength);

    QList<AnswerLine> parsed;
    for (const QString& line : lines)
        parsed << AnswerLine{line.left(idLength), line.mid(start)};
    return parsed;
}

} // namespace quillery::screening
