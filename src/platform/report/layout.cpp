/*
 * Reads a named layout, with the layouts it uses, into trees of lines for header, body and footer.
 * readFile and take first gather settings, page options, maps and definitions from all files; only
 * then does expand insert definitions, unroll repeats and replace each $name. Because of that
 * order, a setting also reaches definitions read before it. Both steps draw on one size allowance
 * and each limits its depth, so a layout that feeds on itself ends in an error.
 */
#include "platform/report/layout.h"

#include "platform/files.h"

#include <QRegularExpression>

namespace quillery::layout {

namespace {

using Values = QMap<QString, QString>;

/// Characters that a layout may come to when written out: many times any real one, and soon reached by a runaway.
constexpr qsizetype kLargestLayout = 2'000'000;

/// The words and options that each keyword takes, besides those that any line may have.
const QMap<QString, QStringList> kVocabulary{
    {"text", {"indent"}},
    {"field", {"label"}},
    {"tick", {"on"}},
    {"space", {"height"}},
    {"rule", {}},
    {"page-break", {}},
    {"stack", {"border", "keep"}},
    {"beside", {"gap"}},
    {"each", {"from", "by"}},
    {"chart", {"from", "height"}},
    {"picture", {"height"}},
    {"table", {"from", "row-height"}},
    {"span", {}},
    {"column", {"wrap", "upright", "shaded"}},
    {"cell", {"in"}},
    {"heading-row", {"name"}},
    {"summary-row", {"name"}},
    {"line", {"shaded"}},
};
const QStringList kCommonVocabulary{"if",   "unless", "attached", "width",  "grow",
                                    "size", "bold",   "left",     "centre", "right"};

// Words and option names are looked up in the same list, so this does not tell a bare word from a
// name=value. "border" is accepted on a stack and refused on a text.
void checkVocabulary(const Line& line)
{
    const auto known = kVocabulary.constFind(line.keyword);
    if (known == kVocabulary.cend())
        line.fail("unknown keyword " + line.keyword);
    for (const QString& name : line.words + line.options.keys()) {
        if (!known->contains(name) && !kCommonVocabulary.contains(name))
            line.fail(line.keyword + " does not take " + name);
    }
}

// Serves a single layout: settings, definitions and the size spent pile up in its members and are
// not cleared.
class Reader {
public:
    explicit Reader(QString folder) : m_folder(std::move(folder)) {}

    Layout read(const QString& name)
    {
        // Stands for the request itself, so that faults found before any line is read have a place
        // to name.
        Line asked{.place = name};
        readFile(name, asked, 0);
        if (!m_definitions.contains("body"))
            asked.fail("no body is defined");

        // Only settings can be used on the page line, as there are no arguments at this level. It
        // has to wait until every file has been read.
        Layout layout{.page = substituted(m_page, {}), .maps = m_maps};
        layout.paper = paperOf(layout.page);
        layout.fontSize = layout.page.number("size", 10);
        // Header and footer are optional: [] gives an empty line for a missing name, and nothing
        // is expanded from it.
        expand(m_definitions["header"].children, {}, 0, layout.header);
        expand(m_definitions["body"].children, {}, 0, layout.body);
        expand(m_definitions["footer"].children, {}, 0, layout.footer);
        return layout;
    }

private:
    void readFile(const QString& name, const Line& asker, int depth)
    {
        // Two layouts that use each other go one level deeper with every `use`, until this stops
        // them.
        if (depth > kDeepestNesting)
            asker.fail("layouts use each other in a circle");
        const QString fileName = name + ".layout";
        const auto path = findFile(m_folder, {fileName});
        if (!path)
            asker.fail(fileName + " is not found in " + m_folder);
        const auto text = readText(*path);
        if (!text)
            asker.fail(text.error().text);
        spend(text->size(), asker);
        for (const Line& line : parseLines(fileName, *text))
            take(line, depth);
    }

    /// Whatever is said later replaces what was said before, which is how one layout varies another.
    void take(const Line& line, int depth)
    {
        if (line.keyword != "define" && !line.children.empty())
            line.fail("nothing may be indented under " + line.keyword);
        // The used layout is read to its end before the next line is taken. Lines after `use`
        // therefore override what it brought, and lines before it are overridden.
        if (line.keyword == "use")
            readFile(nameIn(line), line, depth + 1);
        else if (line.keyword == "set")
            takeSettings(line);
        else if (line.keyword == "page")
            takePage(line);
        else if (line.keyword == "map")
            m_maps.insert(nameIn(line), line.options);
        else if (line.keyword == "define")
            m_definitions.insert(nameIn(line), line);
        else
            line.fail("unknown keyword " + line.keyword);
    }

    void takeSettings(const Line& line)
    {
        if (!line.words.isEmpty() || !line.texts.isEmpty())
            line.fail("set takes name=value");
        // Merges name by name: settings that are not mentioned keep their values, whereas a
        // repeated map or definition is replaced whole.
        m_settings.insert(line.options);
    }

    void takePage(const Line& line)
    {
        static const QStringList known{"paper", "orientation", "margin", "size", "by"};
        for (const QString& name : line.words + line.texts + line.options.keys()) {
            // The second test refuses a known name that is given without a value, such as a bare
            // "margin".
            if (!known.contains(name) || !line.options.contains(name))
                line.fail("page does not take " + name);
        }
        m_page.options.insert(line.options);
        // Faults found later in the merged options are reported at the last page line.
        m_page.place = line.place;
    }

    static QString nameIn(const Line& line)
    {
        if (line.words.size() != 1)
            line.fail(line.keyword + " takes one name");
        return line.words.front();
    }

    static QPageLayout paperOf(const Line& page)
    {
        const QString paper = page.options.value("paper", "A4").toLower();
        const QString orientation = page.options.value("orientation", "portrait");
        const double margin = page.number("margin", 12);
        if (paper != "a4" && paper != "legal")
            page.fail("paper is A4 or legal");
        if (orientation != "portrait" && orientation != "landscape")
            page.fail("orientation is portrait or landscape");
        // Even on the shorter side of A4, 210 mm, two margins of 50 leave 110 for the content.
        if (margin > 50)
            page.fail("margin is at most 50");
        return {QPageSize(paper == "a4" ? QPageSize::A4 : QPageSize::Legal),
                orientation == "portrait" ? QPageLayout::Portrait : QPageLayout::Landscape,
                QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter};
    }

    // Appends the finished form of `lines` to `into`. Nesting, inserts and repeats all add to
    // `depth`, so a definition that inserts itself is caught here.
    void expand(const std::vector<Line>& lines, const Values& values, int depth, std::vector<Line>& into)
    {
        for (const Line& source : lines) {
            if (depth > kDeepestNesting)
                source.fail("nested too deeply, or a definition inserts itself");
            Line line = substituted(source, values);
            // These two leave only their results behind and never reach the vocabulary check. That
            // check follows the substitution because words may come from values.
            if (line.keyword == "insert") {
                insert(line, values, depth, into);
            } else if (line.keyword == "repeat") {
                repeat(line, source.children, values, depth, into);
            } else {
                checkVocabulary(line);
                expand(source.children, values, depth + 1, line.children);
                into.push_back(std::move(line));
            }
        }
    }

    // `values` is a copy, so the arguments end with the insertion. The insert's options win over
    // the definition's defaults, and both win over the surrounding values: with a default width of
    // 40 and 50 outside, $width is 40 unless the insert names another. Other surrounding values
    // stay visible inside.
    void insert(const Line& line, Values values, int depth, std::vector<Line>& into)
    {
        const auto definition = m_definitions.constFind(nameIn(line));
        if (definition == m_definitions.cend())
            line.fail(nameIn(line) + " is not defined");
        Values arguments = definition->options;
        arguments.insert(line.options);
        spend(values.size() + arguments.size(), line);
        values.insert(arguments);
        expand(definition->children, values, depth + 1, into);
    }

    // "repeat day 1..3 5" expands the body for 1, 2, 3 and 5, while ${day.n} counts from 1 to 4
    // across all items. The braces are needed, since $day.n reads as $day followed by ".n".
    void repeat(const Line& line, const std::vector<Line>& body, Values values, int depth, std::vector<Line>& into)
    {
        if (line.words.size() + line.texts.size() < 2 || line.words.isEmpty())
            line.fail("repeat takes a name and its values");
        const QString& name = line.words.front();
        int position = 0;
        spend(values.size(), line);
        for (const QString& item : line.words.mid(1) + line.texts) {
            for (const QString& value : valuesOf(item)) {
                // Each turn costs something even if the body is empty. Two nested repeats of
                // 1..999 would come to nearly a million turns and are stopped by the allowance.
                spend(10, line);
                values.insert(name, value);
                values.insert(name + ".n", QString::number(++position));
                expand(body, values, depth + 1, into);
            }
        }
    }

    /// "08..10" stands for 08, 09 and 10; anything else for itself.
    static QStringList valuesOf(const QString& item)
    {
        static const QRegularExpression range(R"(^([0-9]{1,3})\.\.([0-9]{1,3})$)");
        const auto match = range.match(item);
        if (!match.hasMatch())
            return {item};
        QStringList values;
        // Pads to the length of the first number, so "8..10" gives 8, 9 and 10 without zeros. A
        // range that runs backwards gives no values, and the body is left out.
        for (int value = match.captured(1).toInt(); value <= match.captured(2).toInt(); ++value)
            values << QString::number(value).rightJustified(match.capturedLength(1), '0');
        return values;
    }

    /// `source` without its children, and with every $name replaced.
    Line substituted(const Line& source, const Values& values)
    {
        // A flat charge, so that lines without any text count as well.
        spend(20, source);
        Line line{source.keyword, source.words, source.texts, source.options, {}, source.place};
        const auto substitute = [&](auto& texts) {
            for (QString& text : texts)
                text = substituted(text, values, source, 0);
        };
        substitute(line.words);
        substitute(line.texts);
        // Iterating over the options yields their values; the names are not substituted.
        substitute(line.options);
        // A word whose value is empty disappears, so a setting can switch a word such as "bold"
        // off. Empty texts and options stay.
        line.words.removeAll(QString());
        return line;
    }

    // Replaced values may hold references themselves: with x set to $y and y to 5, "a$x" becomes
    // "a5". Arguments and repeat values win over settings of the same name. A value that refers to
    // itself goes deeper until the depth check ends it.
    QString substituted(const QString& text, const Values& values, const Line& line, int depth)
    {
        static const QRegularExpression reference(R"(\$(?|([A-Za-z][A-Za-z0-9]*)|\{([A-Za-z0-9.]+)\}))");
        spend(text.size() + 1, line);
        if (!text.contains('$'))
            return text;
        if (depth > kDeepestNesting)
            line.fail("a value is set to itself");
        QString result;
        qsizetype copied = 0;
        for (const auto& match : reference.globalMatch(text)) {
            const QString name = match.captured(1);
            if (!values.contains(name) && !m_settings.contains(name))
                line.fail("$" + name + " is not set");
            result += text.sliced(copied, match.capturedStart() - copied);
            result += substituted(values.value(name, m_settings.value(name)), values, line, depth + 1);
            copied = match.capturedEnd();
        }
        return result + text.sliced(copied);
    }

    // Counts characters read and work done in one total, which is never reduced. Callers spend
    // before they copy or expand, so growth stops early.
    void spend(qsizetype size, const Line& line)
    {
        if ((m_size += size) > kLargestLayout)
            line.fail("the layout is too large");
    }

    QString m_folder;
    Line m_page;
    Values m_settings;
    QMap<QString, Line> m_definitions;
    QMap<QString, CodeTexts> m_maps;
    qsizetype m_size = 0;
};

} // namespace

Layout readLayout(const QString& folder, const QString& name)
{
    return Reader(folder).read(name);
}

} // namespace quillery::layout
