/*
 * Works out the layout of a test's answer file from the file itself. findKeyRow takes the first
 * line that begins with the key row's ID, columnsOf turns it into column ranges, and choiceTypeOf
 * tells the kind of options from one character of the text after it. readRows drops blank rows, so
 * its result does not suit findKeyRow, which counts through them.
 */
#include "answer_sheets/answer_file.h"

#include "platform/files.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace quillery::answer_sheets {

namespace {

// The key row "00000 12345" gives the ID columns 1 to 5 and the answers 7 to 11. Without a blank,
// "0000012345" is split after kIdLength instead, into 1 to 5 and 6 to 10.
AnswerColumns columnsOf(const QString& keyRow)
{
    static const QRegularExpression idAndKey("^([^ ]*) +([^ ]*)");
    const QRegularExpressionMatch match = idAndKey.match(keyRow);
    if (!match.hasMatch())
        return {{1, kIdLength}, {kIdLength + 1, static_cast<int>(keyRow.size())}};

    const auto rangeOf = [&match](int group) {
        return ColumnRange{static_cast<int>(match.capturedStart(group)) + 1,
                           static_cast<int>(match.capturedEnd(group))};
    };
    return {rangeOf(1), match.capturedLength(2) > 0 ? rangeOf(2) : ColumnRange()};
}

ChoiceType choiceTypeOf(const QString& answers)
{
    for (const ChoiceType type : {ChoiceType::Thai, ChoiceType::Latin}) {
        if (!answers.isEmpty() && optionCharacters(type).contains(answers.front().toUpper()))
            return type;
    }
    return ChoiceType::Digits;
}

} // namespace

QString TestFile::shownPath() const
{
    return QDir::toNativeSeparators(folder + '/') + name;
}

QString TestFile::path() const
{
    return pathIn(folder, {name});
}

bool TestFile::exists() const
{
    return findFile(folder, {name}).has_value();
}

QString optionCharacters(ChoiceType type)
{
    return type == ChoiceType::Thai ? "กขคงจ" : type == ChoiceType::Latin ? "ABCDE" : "12345";
}

Result<QStringList> readRows(const TestFile& file)
{
    auto rows = readLines(file.path());
    if (rows)
        rows->removeIf([](const QString& row) { return QStringView(row).trimmed().isEmpty(); });
    return rows;
}

KeyRow findKeyRow(const QStringList& lines)
{
    const qsizetype index =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith(kKeyRowId); }) - lines.begin();
    // When there is no key row, `index` equals the size of the list and value() gives an empty
    // string. The answers then have a width of 0 and the kind stays unset.
    KeyRow keyRow{lines.value(index), columnsOf(lines.value(index))};
    if (keyRow.text.contains(' ') && keyRow.columns.answers.width() > 0) {
        // The answer column is counted on through the rest of the file, line breaks included, so after a short or an
        // empty line the kind is read from further down.
        const QString following = lines.mid(index + 1).join("\r\n");
        keyRow.choiceType = choiceTypeOf(keyRow.columns.answers.cut(following));
    }
    return keyRow;
}

QString upperCased(QString text)
{
    // Done one character at a time, because QString::toUpper can lengthen a text and so shift the
    // columns behind it.
    for (QChar& character : text)
        character = character.toUpper();
    return text;
}

QString zeroFilledId(const QString& id, int width)
{
    return id.trimmed().rightJustified(width, '0').right(width);
}

} // namespace quillery::answer_sheets
