#pragma once

#include "platform/table.h"

#include <QMap>

class QWidget;

namespace quillery {

/// One print: the layout to run and everything it may read. All names match without regard to case.
struct Report {
    QString layout;                    ///< The name of a file in the program's "layouts" folder, without its ending.
    Table rows;                        ///< The row source: one line of the list for each row.
    QMap<QString, Table> cursors;      ///< Further tables, such as `bSj`, by the names that layouts know them by.
    QMap<QString, QVariant> variables; ///< `Header0`, `Report_From` and the like.
};

enum class Destination {
    Preview,        ///< A modal preview that fills the calling window.
    PreviewWindow,  ///< A modal preview in a window of its own.
    DefaultPrinter, ///< No dialog, nothing on the screen.
    ChosenPrinter,  ///< After the printer dialog, which the user may cancel.
};

/// Where reports go. Tests put their own in its place to read what would have been printed.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;

    /// The preview is the modal form "ReportPreview", the printer dialog "PrinterDialog".
    virtual bool run(QWidget* parent, const QString& programFolder, const Report& report, Destination destination);

    /// Null brings the real previews and printers back.
    static void setCurrent(ReportOutput* output);
};

/// Runs `report` with the layouts of `programFolder` and returns when the preview is closed or the pages are sent.
/// A missing or faulty layout, or a printer that fails, is shown in a message and gives false.
/// Cancelling the printer dialog is no failure.
bool runReport(QWidget* parent, const QString& programFolder, const Report& report, Destination destination);

} // namespace quillery
