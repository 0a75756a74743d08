/*
 * Looks up the fields named in a layout's texts in the report's feed, writes them out and decides
 * conditions on them. For a text, piecesOf cuts it up, valueOf finds each value and formatted
 * writes it; a condition goes through parseTest, valueOf and meets. All lookups draw on one
 * allowance of reads, and parsed texts are kept for the next row. setPage has to be called before
 * a text with a page number is filled. What cannot be resolved ends in the line's fail.
 */
#include "platform/report/fields.h"

#include "platform/clock.h"
#include "platform/decimals.h"

#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace quillery::layout {

namespace {

/// `field`, or `field>=value` with any of the six comparisons.
struct Test {
    QString field;
    QString comparison;
    QString value;
};

// "qty>=10" gives "qty", ">=" and "10"; a bare "qty" leaves the other two empty. A run of signs is
// taken whole, so "=>" gets through here and is refused by meets.
Test parseTest(const QString& text)
{
    const auto isSign = [](QChar character) { return QStringView(u"<>=!").contains(character); };
    const auto sign = std::find_if(text.begin(), text.end(), isSign);
    const auto value = std::find_if_not(sign, text.end(), isSign);
    return {text.first(sign - text.begin()), QStringView(sign, value).toString(), text.sliced(value - text.begin())};
}

QString plainText(const QVariant& value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? "1" : "0";
    // Twelve significant digits hide the remainders of binary fractions: 0.1 + 0.2 is written as
    // 0.3.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', 12);
    // Stored texts are often padded with blanks.
    return value.toString().trimmed();
}

// Without a comparison, a number holds when it is above zero and any other value when it is not
// empty.
bool meets(const QVariant& value, const Test& test, const Line& line)
{
    const auto number = toNumber(value);
    if (test.comparison.isEmpty())
        return number ? *number > 0 : !plainText(value).isEmpty();

    const auto wanted = toNumber(test.value);
    const bool numeric = number && wanted;
    // Unless both sides are numbers, they are compared as text. The last comparison turns the
    // answer round for "!=": equal sides give true == false, so the test fails.
    if (test.comparison == u"=" || test.comparison == u"!=")
        return (numeric ? *number == *wanted : plainText(value) == test.value) == (test.comparison == u"=");
    // From here on a side that is no number makes the test false, so such a value is neither above
    // nor at most 10.
    if (test.comparison == u">")
        return numeric && *number > *wanted;
    if (test.comparison == u">=")
        return numeric && *number >= *wanted;
    if (test.comparison == u"<")
        return numeric && *number < *wanted;
    if (test.comparison == u"<=")
        return numeric && *number <= *wanted;
    line.fail("unknown comparison " + test.comparison);
}

QVariant figureOver(const std::vector<double>& numbers, const QString& figure)
{
    // Without numbers even a sum is null, which is written as nothing and not as 0.
    if (numbers.empty())
        return {};
    if (figure == u"min")
        return std::ranges::min(numbers);
    if (figure == u"max")
        return std::ranges::max(numbers);
    const double sum = std::accumulate(numbers.begin(), numbers.end(), 0.0);
    return figure == u"sum" ? sum : sum / static_cast<double>(numbers.size());
}

} // namespace

// Holds a reference to the layout and pointers to the report's cursors, so both must outlive this
// object and the cursors must stay in place. Names are stored in lower case because lookups
// convert theirs too. The allowance grows with the feed: 3,000 rows give 7,000,000 reads.
Fields::Fields(const Report& report, const Layout& layout)
    : m_layout(layout), m_readsLeft(1'000'000 + 2'000LL * report.rows.size())
{
    for (const auto& [name, table] : report.cursors.asKeyValueRange())
        m_cursors.insert(name.toLower(), &table);
    for (const auto& [name, value] : report.variables.asKeyValueRange())
        m_variables.insert(name.toLower(), value);
}

void Fields::setPage(int page, int pageCount)
{
    m_page = page;
    m_pageCount = pageCount;
}

QString Fields::fill(const QString& text, const Scope& scope, const Line& line)
{
    QString filled;
    const QList<Piece> pieces = piecesOf(text, line);
    for (const Piece& piece : pieces) {
        filled += piece.before;
        // A last piece without a name is the plain text behind the last field.
        if (!piece.name.isEmpty())
            filled += formatted(valueOf(piece, scope, line), piece.formats, line);
    }
    return filled;
}

QVariant Fields::rawValue(const QString& text, const Scope& scope, const Line& line)
{
    const Piece piece = piecesOf(text, line).value(0);
    if (piece.name.isEmpty())
        line.fail(line.keyword + " needs a {field}");
    return valueOf(piece, scope, line);
}

bool Fields::holds(const QString& condition, const Scope& scope, const Line& line)
{
    // Every test is made, so that a misspelt field shows whatever the data are.
    bool any = false;
    // "&" binds tighter than "|": "a&b|c" holds when a and b both do, or when c does.
    for (const QString& alternative : condition.split('|')) {
        bool all = true;
        for (const QString& test : alternative.split('&'))
            all &= passes(test, scope, line);
        any |= all;
    }
    return any;
}

bool Fields::passes(const QString& text, const Scope& scope, const Line& line)
{
    const Test test = parseTest(text);
    return meets(valueOf(test.field, scope, line), test, line);
}

bool Fields::shows(const Line& line, const Scope& scope)
{
    const QString when = line.options.value("if");
    const QString unless = line.options.value("unless");
    // With both options given, `if` must hold and `unless` must not. `unless` is not evaluated
    // once `if` has failed.
    return (when.isEmpty() || holds(when, scope, line)) && (unless.isEmpty() || !holds(unless, scope, line));
}

Scope Fields::rowsFor(const Line& line, const Scope& scope)
{
    return line.options.contains("from") ? Scope::of(cursor(line.options["from"], line)) : scope;
}

// Only neighbouring rows are compared, so A, A, B, A gives three runs and rows must come sorted to
// form one group per value. Each run has its first row as the current one.
std::vector<Scope> Fields::runsOf(const QString& field, const Scope& scope, const Line& line)
{
    std::vector<Scope> runs;
    QString previous;
    for (int row = scope.first; row < scope.end; ++row) {
        const QString value = plainText(valueOf(field, scope.at(row), line));
        // The first row needs its own test, since an empty value would equal the initial
        // `previous`.
        if (runs.empty() || value != previous)
            runs.push_back({scope.table, row, row, row});
        ++runs.back().end;
        previous = value;
    }
    return runs;
}

// Keeps its result under the whole text, so a text repeated on every row is parsed once. "Total
// {sum(amount):2} due" becomes "Total " with the figure sum, the name amount and the format 2,
// followed by a nameless piece " due".
QList<Fields::Piece> Fields::piecesOf(const QString& text, const Line& line)
{
    if (const auto parsed = m_parsed.constFind(text); parsed != m_parsed.cend())
        return *parsed;

    // The (?| group numbers both alternatives alike: 1 is the figure, empty for a plain field, 2
    // the name and 3 the formats with their colons.
    static const QRegularExpression field(R"(^(?|(count|sum|mean|min|max)\(([^():]+)\)|()([^():{]+))(:.+)?$)");
    QList<Piece> pieces;
    qsizetype taken = 0;
    for (qsizetype open = 0; (open = text.indexOf('{', taken)) >= 0;) {
        const qsizetype close = text.indexOf('}', open);
        // A missing closing brace gives an empty string, which cannot match, so it is reported
        // like any other misspelling.
        const auto match = field.match(close < 0 ? QString() : text.sliced(open + 1, close - open - 1));
        if (!match.hasMatch())
            line.fail("a field is not written as {name} or {name:format} in " + text);
        pieces << Piece{text.sliced(taken, open - taken), match.captured(1), match.captured(2),
                        match.captured(3).split(':', Qt::SkipEmptyParts)};
        taken = close + 1;
    }
    if (taken < text.size())
        pieces << Piece{text.sliced(taken)};
    m_parsed.insert(text, pieces);
    return pieces;
}

QVariant Fields::valueOf(const Piece& piece, const Scope& scope, const Line& line)
{
    return piece.figure.isEmpty() ? valueOf(piece.name, scope, line) : figureOf(piece, scope, line);
}

QVariant Fields::valueOf(const QString& name, const Scope& scope, const Line& line)
{
    // A figure comes through here once per row. A sum over 3,000 rows, repeated on each of them,
    // would take 9,000,000 reads and be stopped at 7,000,000.
    if (--m_readsLeft < 0)
        line.fail("the layout reads too many fields");
    if (name.startsWith('#'))
        return builtIn(name, scope, line);
    // "cursor.column" reads the cursor's first row. The column is checked before the rows, so a
    // misspelling fails even when the cursor is empty.
    if (const qsizetype dot = name.indexOf('.'); dot >= 0) {
        const Table& table = cursor(name.first(dot), line);
        const QString column = name.sliced(dot + 1);
        if (!table.has(column))
            line.fail("there is no field " + name);
        return table.isEmpty() ? QVariant() : table[0].value(column);
    }
    // A column hides a variable of the same name. In a scope without rows it is null.
    if (scope.table->has(name))
        return scope.current < scope.end ? (*scope.table)[scope.current].value(name) : QVariant();
    const auto variable = m_variables.constFind(name.toLower());
    if (variable == m_variables.cend())
        line.fail("there is no field or variable " + name);
    return *variable;
}

QVariant Fields::builtIn(const QString& name, const Scope& scope, const Line& line) const
{
    // Counts within the scope: in a run that starts at row 10, row 12 is number 3.
    if (name == u"#row")
        return scope.current - scope.first + 1;
    if (name == u"#rows")
        return scope.end - scope.first;
    if (name == u"#page" || name == u"#pages") {
        if (m_page == 0)
            line.fail(name + " is known in the header and the footer only");
        return name == u"#page" ? m_page : m_pageCount;
    }
    const QDateTime time = now();
    if (name == u"#date")
        return time.toString("dd/MM/yyyy");
    // The Thai calendar is 543 years ahead, so 2024 is written as 2567.
    if (name == u"#thaidate")
        return time.toString("dd/MM/") + QString::number(time.date().year() + 543);
    if (name == u"#time")
        return time.toString("HH:mm");
    line.fail("there is no field " + name);
}

// The name may carry a test, as in count(qty>0). Without one, rows with an empty value are skipped
// but a 0 counts, unlike in a condition. For 4, an empty value, "x" and 8, the count is 3 and the
// mean 6, since "x" is counted but is no number.
QVariant Fields::figureOf(const Piece& piece, const Scope& scope, const Line& line)
{
    const Test test = parseTest(piece.name);
    int count = 0;
    std::vector<double> numbers;
    for (int row = scope.first; row < scope.end; ++row) {
        const QVariant value = valueOf(test.field, scope.at(row), line);
        if (test.comparison.isEmpty() ? plainText(value).isEmpty() : !meets(value, test, line))
            continue;
        ++count;
        if (const auto number = toNumber(value))
            numbers.push_back(*number);
    }
    return piece.figure == u"count" ? count : figureOver(numbers, piece.figure);
}

QString Fields::formatted(const QVariant& value, const QStringList& formats, const Line& line) const
{
    const QString plain = plainText(value);
    QString text = plain;
    // The first format that replaces the value outright has the last word; the rest are only checked.
    std::optional<QString> replacement;
    for (const QString& format : formats) {
        // Maps are tried first, so one named like a built-in format takes its place. They are
        // searched by the plain value, not the rounded one; an empty value is looked up as "null"
        // and never falls back to "else".
        if (const auto map = m_layout.maps.constFind(format); map != m_layout.maps.cend()) {
            auto found = map->constFind(plain.isEmpty() ? QStringLiteral("null") : plain);
            if (found == map->cend() && !plain.isEmpty())
                found = map->constFind(QStringLiteral("else"));
            if (found != map->cend() && !replacement)
                replacement = *found;
        } else if (format.size() == 1 && format[0] >= '0' && format[0] <= '9') {
            if (const auto number = toNumber(value))
                text = withDecimals(*number, format.toInt());
        } else if (format == u"nozero") {
            // Tests the value before rounding, so 0.004 with two decimals is not blanked. A value
            // that is no number does not equal 0.0 either.
            if (toNumber(value) == 0.0 && !replacement)
                replacement = QString();
        } else {
            line.fail("there is no format or map " + format);
        }
    }
    return replacement.value_or(text);
}

const Table& Fields::cursor(const QString& name, const Line& line) const
{
    const Table* table = m_cursors.value(name.toLower());
    if (!table)
        line.fail("there is no cursor " + name);
    return *table;
}

} // namespace quillery::layout
