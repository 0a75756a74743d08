#pragma once

#include "platform/report/layout_line.h"

#include <QPageLayout>

namespace quillery::layout {

using CodeTexts = QMap<QString, QString>;

/// A layout with its shared files read and every `insert`, `repeat` and `$name` written out. See docs/layouts.md.
struct Layout {
    QPageLayout paper; ///< In millimetres.
    double fontSize = 0;
    Line page; ///< Holds the option `by`, the field whose change starts a page.
    std::vector<Line> header;
    std::vector<Line> body;
    std::vector<Line> footer;
    QMap<QString, CodeTexts> maps;
};

/// Reads `name`.layout from `folder`. Throws `LayoutFault`.
Layout readLayout(const QString& folder, const QString& name);

} // namespace quillery::layout
