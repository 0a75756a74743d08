#pragma once

#include "platform/report/report.h"
#include "platform/report/strip.h"
#include "platform/result.h"

#include <QPageLayout>

class QPrinter;

namespace quillery {

/// The finished pages of a report, the same on every screen and printer.
class Document {
public:
    struct Page {
        layout::Strip frame; ///< Header and footer.
        layout::Strip body;
        double bodyTop = 0;
        double bodyScale = 1; ///< Below 1 for something indivisible that is higher than the page.
    };

    Document(const QPageLayout& paper, std::vector<Page> pages) : m_paper(paper), m_pages(std::move(pages)) {}

    const QPageLayout& paper() const { return m_paper; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    /// The texts of a page (from 0), top to bottom; those on one line are joined by " | ".
    QString text(int page) const;

    /// Gives `printer` this document's paper.
    void setUp(QPrinter& printer) const;
    /// Sends the pages that `printer` asks for, scaled to the paper it has now.
    Status print(QPrinter& printer) const;
    Status writePdf(const QString& path) const;

private:
    QPageLayout m_paper;
    std::vector<Page> m_pages;
};

/// Lays `report` out with the layouts of `programFolder`. The error names the file and line at fault.
Result<Document> composeReport(const QString& programFolder, const Report& report);

} // namespace quillery
