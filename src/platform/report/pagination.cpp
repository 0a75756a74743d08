/*
 * Composes a report into the pages of a document. The rows are cut into groups, the body of each
 * group is set into strips, and these are dealt out to pages. Headers and footers are set twice:
 * first to measure the room they leave, then again for each page once the page count is known. The
 * composer's page numbers are shared state, so they must be set before the blocks that may show
 * them. A fault thrown on the way ends the work and comes back as an error.
 */
#include "platform/files.h"
#include "platform/report/blocks.h"
#include "platform/report/document.h"

#include <algorithm>

namespace quillery {

using namespace layout;

namespace {

/// Rounding must not push the last strip of a tightened page onto another.
constexpr double kTolerance = 0.01;

/// Lowers the table rows just enough for all to fit one page, if they can be lowered that far.
void tightenToFit(Strips& strips, double room)
{
    double excess = -room;
    double give = 0;
    for (const Strip& strip : strips) {
        excess += strip.height;
        give += strip.give;
    }
    // Rows keep their height when everything fits already, and also when lowering them could not
    // save the page.
    if (excess <= 0 || excess > give)
        return;
    for (Strip& strip : strips) {
        // Each row gives in proportion to what it has: with an excess of 50 and a total give of
        // 200, each loses a quarter of its own give.
        if (strip.give > 0)
            strip.tighten(strip.give * excess / give);
    }
}

/// The height of the strip at `first` and of those that must stay with it.
double keptHeight(const Strips& strips, size_t first, double room)
{
    double height = strips[first].height;
    // A chain is followed only up to half a page. With a room of 2000, strips of 300, 400 and 500
    // come to 1200, so 1000 is asked for; a long chain may therefore be split rather than leave a
    // large gap.
    for (size_t index = first; strips[index].keepsWithNext && index + 1 < strips.size(); ++index) {
        height += strips[index + 1].height;
        if (height > room / 2)
            return std::max(strips[first].height, room / 2);
    }
    return height;
}

/// The bodies of the pages that `strips` fill; at least one.
Strips paginate(Strips strips, double room)
{
    tightenToFit(strips, room);
    Strips bodies(1);
    bool mustBreak = false;
    for (size_t index = 0; index < strips.size(); ++index) {
        const Strip& strip = strips[index];
        if (strip.breaksPage) {
            // A break on a page that is still empty does nothing, and several in a row count as
            // one, so breaks make no blank pages.
            mustBreak = bodies.back().height > 0;
            continue;
        }
        const double used = bodies.back().height;
        // The start of the chain has already asked for the room, so a kept strip asks for its own
        // height alone.
        const bool isKept = index > 0 && strips[index - 1].keepsWithNext;
        const double needed = isKept ? strip.height : keptHeight(strips, index, room);
        // A strip too high for any page still goes on an empty one, where `used` is 0; setPages
        // shrinks that page afterwards.
        if (mustBreak || (used > 0 && used + needed > room + kTolerance))
            bodies.push_back(strip.heading ? *strip.heading : Strip());
        mustBreak = false;
        bodies.back().add(strip, {0, bodies.back().height});
    }
    return bodies;
}

std::vector<Document::Page> setPages(const Layout& layout, const Report& report)
{
    Composer composer{Fields(report, layout), {}, 200'000 + 1'000LL * report.rows.size()};
    const QSizeF area = layout.paper.paintRect().size() * kMm;
    const Place all{composer, Scope::of(report.rows), area.width(), {{typeSize(layout.fontSize)}}};

    // Without the option `by`, or without rows, there is a single group, so an empty report still
    // gets a page.
    std::vector<Scope> groups{all.scope};
    if (const QString field = layout.page.options.value("by"); !field.isEmpty() && !report.rows.isEmpty())
        groups = composer.fields.runsOf(field, all.scope, layout.page);

    std::vector<Document::Page> pages;
    std::vector<Scope> groupOfPage;
    for (const Scope& group : groups) {
        const Place place = all.over(group);
        // The page count is not known yet, so header and footer are measured with a long one.
        composer.fields.setPage(999, 999);
        const double top = joined(setBlocks(layout.header, place)).height;
        const double room = area.height() - top - joined(setBlocks(layout.footer, place)).height;
        // At least a fifth must remain for the body: 554 units of an area 2770 high.
        if (room < area.height() / 5)
            throw LayoutFault{report.layout + ": the header and the footer leave no room on the page"};
        composer.fields.setPage(0, 0);
        for (Strip& body : paginate(setBlocks(layout.body, place), room)) {
            // A body that is still too high is scaled down whole: 2500 units in a room of 2000
            // give 0.8.
            const double scale = body.height > room + kTolerance ? room / body.height : 1;
            pages.push_back({{}, std::move(body), top, scale});
            groupOfPage.push_back(group);
        }
    }

    const int pageCount = static_cast<int>(pages.size());
    for (int page = 0; page < pageCount; ++page) {
        composer.fields.setPage(page + 1, pageCount);
        // Header and footer read the rows of the group that the page belongs to, not of the whole
        // report.
        const Place place = all.over(groupOfPage[page]);
        const Strip footer = joined(setBlocks(layout.footer, place));
        pages[page].frame = joined(setBlocks(layout.header, place));
        pages[page].frame.add(footer, {0, area.height() - footer.height});
    }
    return pages;
}

} // namespace

Result<Document> composeReport(const QString& programFolder, const Report& report)
{
    try {
        const Layout layout = readLayout(pathIn(programFolder, {"layouts"}), report.layout);
        return Document(layout.paper, setPages(layout, report));
    } catch (const LayoutFault& fault) {
        return Error{fault.text};
    }
}

} // namespace quillery
