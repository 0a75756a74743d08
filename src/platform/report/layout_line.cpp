/*
 * Turns the text of a layout file into a tree of lines. Each source line is split into a keyword,
 * bare words, quoted texts and options, and its indentation decides which earlier line it becomes
 * a child of. Blank lines and lines that begin with # are skipped but still counted, so the place
 * in a fault matches the file.
 */
#include "platform/report/layout_line.h"

#include "platform/files.h"

namespace quillery::layout {

namespace {

/// Takes the quoted text from the front of `rest`. Inside it, \" is a quote and \n a line break.
QString takeQuoted(QStringView& rest, const Line& line)
{
    // Index 0 is the opening quote, so the caller must have checked that one is there.
    QString text;
    for (qsizetype at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest = rest.sliced(at + 1);
            return text;
        }
        // A backslash at the very end escapes nothing; the loop then runs out and the open quote
        // is reported. Before a letter other than n the backslash is just dropped.
        const bool escaped = rest[at] == '\\' && at + 1 < rest.size();
        at += escaped ? 1 : 0;
        text += escaped && rest[at] == 'n' ? QChar('\n') : rest[at];
    }
    line.fail("a quote is not closed");
}

QString takeWord(QStringView& rest, QChar end = ' ')
{
    qsizetype length = 0;
    while (length < rest.size() && !rest[length].isSpace() && rest[length] != end)
        ++length;
    const QString word = rest.first(length).toString();
    rest = rest.sliced(length);
    return word;
}

Line parseLine(QStringView rest, const QString& place)
{
    Line line{.keyword = takeWord(rest), .place = place};
    while (!(rest = rest.trimmed()).isEmpty()) {
        if (rest.startsWith('"')) {
            line.texts << takeQuoted(rest, line);
            continue;
        }
        const QString word = takeWord(rest, '=');
        if (!rest.startsWith('=')) {
            line.words << word;
            continue;
        }
        rest = rest.sliced(1);
        line.options.insert(word, rest.startsWith('"') ? takeQuoted(rest, line) : takeWord(rest));
    }
    return line;
}

} // namespace

double Line::number(const QString& option, double fallback) const
{
    const auto found = options.constFind(option);
    if (found == options.cend())
        return fallback;
    bool isNumber = false;
    const double value = found->toDouble(&isNumber);
    if (!isNumber || !(value >= 0 && value <= 1000))
        fail(option + " must be a number from 0 to 1000");
    return value;
}

void Line::fail(const QString& why) const
{
    throw LayoutFault{place + ": " + why.left(200)};
}

std::vector<Line> parseLines(const QString& fileName, const QString& text)
{
    Line file;
    // The chain of lines that can still take children. The entry at -1 stands for the file and is
    // never popped, because an indent is at least 0.
    std::vector<std::pair<qsizetype, Line*>> open{{-1, &file}};
    int number = 0;
    for (const QString& source : splitLines(text)) {
        ++number;
        const QStringView content = QStringView(source).trimmed();
        if (content.isEmpty() || content.startsWith('#'))
            continue;
        Line line = parseLine(content, fileName + ", line " + QString::number(number));
        const qsizetype indent = content.data() - source.data();
        // After indents 0, 2, 4 a line at 2 pops the 4 and the old 2 and becomes a child of the 0.
        // Earlier siblings leave the chain before their vector grows, so no pointer in it goes
        // stale.
        while (open.back().first >= indent)
            open.pop_back();
        // The file's own entry counts too: 32 levels are accepted and the 33rd fails.
        if (open.size() > kDeepestNesting)
            line.fail("indented too deeply");
        open.emplace_back(indent, &open.back().second->children.emplace_back(std::move(line)));
    }
    return std::move(file.children);
}

} // namespace quillery::layout
