#include "fuzz/inputs.h"
#include "fuzz/readers.h"
#include "platform/report/document.h"
#include "platform/report/layout.h"

#include <QRegularExpression>

namespace quillery::fuzz {

namespace {

const QString kLayoutName = "input";
/// Printing takes far longer than composing.
constexpr size_t kPrintOneIn = 16;

void collectNames(const std::vector<layout::Line>& lines, QStringList& names)
{
    static const QRegularExpression name("[A-Za-z][A-Za-z0-9_]*");
    for (const layout::Line& line : lines) {
        for (const auto& match : name.globalMatch((line.texts + line.options.values()).join(' ')))
            names << match.captured();
        collectNames(line.children, names);
    }
}

/// Every word of the layout is a field and a cursor, or it would be refused at the first field that it names.
Report feedFor(const layout::Layout& layout)
{
    QStringList names;
    for (const auto& lines : {{layout.page}, layout.header, layout.body, layout.footer})
        collectNames(lines, names);
    names.removeDuplicates();

    Report report{.layout = kLayoutName, .rows = Table(names)};
    for (const QVariant& value : {QVariant(1), QVariant("เด็กหญิงน้ำฝน ใจดี"), QVariant(-2.5), QVariant()})
        report.rows.append(QVariantList(names.size(), value));
    for (const QString& name : names)
        report.cursors.insert(name, report.rows);
    return report;
}

} // namespace

void printLayout(const QByteArray& bytes)
{
    // Among the sample's own layouts, so that it can use them.
    const QString folder = kSample + "/layouts";
    writeInput(folder + '/' + kLayoutName + ".layout", bytes);
    Report report;
    try {
        report = feedFor(layout::readLayout(folder, kLayoutName));
    } catch (const layout::LayoutFault&) {
        return;
    }
    const auto document = composeReport(kSample, report);
    if (document && qHash(bytes) % kPrintOneIn == 0)
        require(bool(document->writePdf("output.pdf")), "a composed report can be printed");
}

} // namespace quillery::fuzz
