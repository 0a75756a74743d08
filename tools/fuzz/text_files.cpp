/*
 * Feeds arbitrary bytes to the readers of text files and checks what must hold for any input. Most
 * functions decode the bytes into lines, parse them and hold the results against a promise with
 * require(). Both kinds of answer file end in the same scoring and analysis. Readers that open
 * their file themselves get the bytes written into the sample first.
 */
#include "answer_sheets/editable_sheet.h"
#include "answer_sheets/item_analysis.h"
#include "answer_sheets/scanner_file.h"
#include "attendance/absence_import.h"
#include "attendance/period_times.h"
#include "foundation/advisors.h"
#include "foundation/text.h"
#include "fuzz/inputs.h"
#include "fuzz/readers.h"
#include "marks/part.h"
#include "platform/files.h"
#include "ratings/rating.h"
#include "sample/options.h"
#include "screening/answer_file.h"
#include "task_form/mark_file.h"

#include <algorithm>

namespace quillery::fuzz {

using namespace answer_sheets;

namespace {

constexpr int kFullMark = 10;

QStringList linesOf(const QByteArray& bytes)
{
    return splitLines(decodeText(bytes));
}

void scoreAndAnalyse(const QStringList& rows, const KeyRow& keyRow)
{
    // The key is cut from the same columns as the pupils' answers. The number of items is the
    // width of those columns, but at most kMostItems.
    const TestSettings test{.itemCount = std::min(keyRow.columns.answers.width(), kMostItems),
                            .fullMark = kFullMark,
                            .columns = keyRow.columns,
                            .key = keyRow.columns.answers.cut(keyRow.text)};
    // A key row without answer columns leaves nothing to score, which is a refusal and not a
    // finding.
    if (test.itemCount == 0)
        return;
    for (const Sheet& sheet : scoreRows(rows, test))
        require(sheet.mark >= 0 && sheet.mark <= kFullMark, "a sheet's mark lies within the full mark");
    for (const ItemResult& item : analyse(rows, test).items)
        require(item.difficulty >= 0 && item.difficulty <= 100, "a difficulty is a share");
}

void passThroughEditor(const QStringList& rows, const AnswerColumns& columns)
{
    if (!areEditable(columns))
        return;
    // Both sides are compared in upper case and without trailing blanks, so "ab  " and "AB" count
    // as the same answers.
    const auto answersIn = [&columns](const QString& row) {
        return withoutTrailingBlanks(upperCased(columns.answers.cut(row)));
    };
    for (const QString& row : rows) {
        require(answersIn(rowOf(editableSheet(1, row, columns), columns)) == answersIn(row),
                "the editor keeps the answers that nobody changed");
    }
}

} // namespace

void readMarkFile(const QByteArray& bytes)
{
    const MarkFileRule rules[] = {[](const QString& text) { return marks::markFileEntry(text, kFullMark); },
                                  ratings::levelFileEntry, ratings::literacyFileEntry};
    // Each rule gets a fresh grid, so no entry carries over from the rule before. Nothing is
    // required of the result: the lines only have to be taken or refused without a crash or an
    // exception.
    for (const MarkFileRule& rule : rules)
        applyMarkLines(linesOf(bytes), *emptyGrid(1), 0, rule);
}

void readScannerFile(const QByteArray& bytes)
{
    const QStringList lines = linesOf(bytes);
    const auto quizName = quizNameOf(lines);
    if (!quizName)
        return;
    const QStringList rows = convertedRows(lines, *quizName);
    // A row with a line break inside it would come back from this round trip as two.
    require(splitLines(rows.join("\r\n")) == rows, "each scanned sheet becomes one line");
    scoreAndAnalyse(rows, findKeyRow(rows));
}

void readAnswerFile(const QByteArray& bytes)
{
    const TestFile file{kSample, "input.txt"};
    writeInput(file.path(), bytes);
    // The file was written just above, so the result is used without a check.
    const QStringList rows = *readRows(file);
    const KeyRow keyRow = findKeyRow(rows);
    scoreAndAnalyse(rows, keyRow);
    passThroughEditor(rows, keyRow.columns);
}

void readAbsences(const QByteArray& bytes)
{
    const RecordKey key = sample::RecordOptions().key();
    for (const attendance::AbsenceRecord& record : attendance::absencesInLines(linesOf(bytes), key))
        require(record.Code == key.code, "only the subject's own absences are taken");
}

void readPeriodTimes(const QByteArray& bytes)
{
    const QString text = decodeText(bytes);
    QStringList ranges;
    // Periods count from 1, and the last one is included.
    for (int period = 1; period <= attendance::kPeriodCount; ++period) {
        // A missing range is kept as an empty string, so the list has one entry for each period. A
        // period that has a start but no range is then a finding, since an empty string does not
        // begin with that start.
        ranges << attendance::rangeOfPeriod(text, period).value_or(QString());
        require(ranges.last().startsWith(attendance::startOfPeriod(text, period).value_or(QString())),
                "a period starts where its range does");
    }
    // The result is dropped; the point is that writing copes with whatever was read.
    encodeText(attendance::periodTimesText(ranges));
}

void readQuestionnaires(const QByteArray& bytes)
{
    constexpr int mostItems = 100;
    for (const screening::AnswerLine& line : screening::parseAnswerLines(linesOf(bytes), kPupilIds)) {
        // Asks for 100 items however short the line is, so the promise covers places past its end
        // too.
        for (int item = 0; item < mostItems; ++item)
            require(line.answer(item) >= 0 && line.answer(item) <= 5, "an answer is a digit up to 5");
    }
}

void readAdvisors(const QByteArray& bytes)
{
    // Started on the first input and kept for all later ones; only the file changes between them.
    static const auto session = *Session::start(kSample);
    session->QL_Path = kSample;
    writeInput(kSample + "/advisors.txt", bytes);
    require(!whoadvisor(*session, "101").contains('\n'), "an advisor is one line");
}

} // namespace quillery::fuzz
