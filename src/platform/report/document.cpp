/*
 * Paints finished pages on a printer or into a PDF, and gives their texts back as plain lines.
 * writePdf makes its own printer and passes it through setUp and print; print gathers the pages
 * wanted and hands each to paintPage. print leaves the printer's paper alone, so whoever wants the
 * document's own calls setUp first.
 */
#include "platform/report/document.h"

#include "platform/report/strip_painter.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace quillery {

using layout::kMm;
using layout::Strip;
using layout::StripPainter;

namespace {

void paintPage(QPainter& painter, StripPainter& strips, const Document::Page& page, const QPageLayout& layout,
               QSizeF sheet)
{
    const QSizeF paper = layout.fullRect().size() * kMm;
    // The smaller ratio keeps the whole page on the sheet: a page of 210 by 297 on a sheet of 420
    // by 297 has scale 1, and the shift below centres it with 105 on either side.
    const double scale = std::min(sheet.width() / paper.width(), sheet.height() / paper.height());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate((sheet.width() - paper.width() * scale) / 2, 0);
    painter.scale(scale, scale);
    painter.translate(layout.paintRect().topLeft() * kMm);
    strips.paint(page.frame);
    painter.translate(0, page.bodyTop);
    // Scaling comes after the move to bodyTop, so that the body shrinks without shifting up.
    painter.scale(page.bodyScale, page.bodyScale);
    strips.paint(page.body);
    painter.restore();
}

} // namespace

QString Document::text(int page) const
{
    const Page& shown = m_pages.at(page);
    Strip whole = shown.frame;
    whole.add(shown.body, {0, shown.bodyTop});
    auto& texts = whole.texts;
    std::ranges::stable_sort(texts, {}, [](const Strip::Text& text) { return text.baseline.y(); });

    QStringList lines;
    for (auto first = texts.begin(); first != texts.end();) {
        // Texts of different sizes on one line have slightly different baselines.
        const double limit = first->baseline.y() + 1.2 * kMm;
        // The limit counts from the first text of the line, so a line cannot creep downwards: of
        // baselines at 10, 11 and 12 mm, the third starts a new line.
        const auto end = std::find_if(first, texts.end(), [&](const auto& text) { return text.baseline.y() > limit; });
        std::ranges::stable_sort(first, end, {}, [](const Strip::Text& text) { return text.baseline.x(); });
        QStringList line;
        for (; first != end; ++first)
            line << first->text;
        lines << line.join(" | ");
    }
    return lines.join('\n');
}

void Document::setUp(QPrinter& printer) const
{
    // paintPage adds the margins itself, so the origin has to be the corner of the paper.
    printer.setFullPage(true);
    printer.setPageSize(m_paper.pageSize());
    printer.setPageOrientation(m_paper.orientation());
}

Status Document::print(QPrinter& printer) const
{
    const Error failure{printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName()};
    const QPageRanges ranges = printer.pageRanges();
    std::vector<const Page*> pages;
    // A printer that cannot repeat pages itself gets them listed once per copy, as 1, 2, 1, 2.
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy) {
        for (int page = 0; page < pageCount(); ++page) {
            if (ranges.isEmpty() || ranges.contains(page + 1))
                pages.push_back(&m_pages[page]);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    QPainter painter;
    if (!painter.begin(&printer))
        return failure;
    StripPainter strips(painter);
    const QSizeF sheet = printer.pageLayout().fullRectPixels(printer.resolution()).size();
    for (size_t index = 0; index < pages.size(); ++index) {
        if (index > 0 && !printer.newPage())
            return failure;
        paintPage(painter, strips, *pages[index], m_paper, sheet);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return failure;
    return done;
}

Status Document::writePdf(const QString& path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUp(printer);
    return print(printer);
}

} // namespace quillery
