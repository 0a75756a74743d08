/*
 * Takes one report to its destination: composes it, sets up a printer for it and then previews it,
 * asks for a printer or prints at once. A result of false means that the user has already been
 * shown a message, so a caller need not add one. Calls go to the replacement output if one is set,
 * otherwise to a real one.
 */
#include "platform/report/report.h"

#include "platform/dialogs.h"
#include "platform/report/document.h"
#include "platform/report/messages.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

namespace quillery {

namespace {

// Not owned: whoever sets it must keep it alive until another output or null takes its place.
ReportOutput* replacement = nullptr;

bool print(QWidget* parent, const Document& document, QPrinter& printer)
{
    const Status sent = document.print(printer);
    if (!sent)
        showMessage(parent, messages::printFail.with(sent.error().text));
    return static_cast<bool>(sent);
}

bool preview(QWidget* parent, const Document& document, QPrinter& printer, bool fillsParent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName("ReportPreview");
    dialog.setWindowTitle("ตัวอย่างก่อนพิมพ์");
    // Without a parent there is no window to fill, so even Destination::Preview gets a maximised
    // window.
    if (fillsParent && parent) {
        dialog.setGeometry(parent->window()->geometry());
    } else {
        dialog.resize(dialog.screen()->availableSize() * 0.9);
        dialog.setWindowState(Qt::WindowMaximized);
    }
    // A whole page on a small screen is too small to read.
    for (QAction* action : dialog.findChildren<QAction*>()) {
        // The dialog has no call for this, so the action is found by its caption, translated in
        // the dialog's own context to match what it shows.
        if (action->text() == QPrintPreviewDialog::tr("Fit width"))
            action->trigger();
    }

    bool succeeded = true;
    // The preview asks for painting when it opens and again when the user prints from it, so the
    // result is that of the latest painting. The captured references stay valid because runModal
    // returns only after the dialog is closed.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&](QPrinter* target) { succeeded = print(&dialog, document, *target); });
    runModal(dialog);
    return succeeded;
}

bool printAfterDialog(QWidget* parent, const Document& document, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName("PrinterDialog");
    dialog.setMinMax(1, document.pageCount());
    // Cancelling gives true without printing; `print` is reached only when the dialog is accepted.
    return runModal(dialog) != QDialog::Accepted || print(parent, document, printer);
}

} // namespace

bool ReportOutput::run(QWidget* parent, const QString& programFolder, const Report& report, Destination destination)
{
    const auto document = composeReport(programFolder, report);
    if (!document) {
        showMessage(parent, messages::layoutFail.with(report.layout, document.error().text));
        return false;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report.layout);
    document->setUp(printer);
    switch (destination) {
    case Destination::Preview:
    case Destination::PreviewWindow:
        return preview(parent, *document, printer, destination == Destination::Preview);
    case Destination::ChosenPrinter:
        return printAfterDialog(parent, *document, printer);
    case Destination::DefaultPrinter:
        break;
    }
    // Nothing is shown on this path that could tell the user of a missing printer, so it is
    // checked before printing.
    if (QPrinterInfo(printer).isNull()) {
        showMessage(parent, messages::noPrinter);
        return false;
    }
    return print(parent, *document, printer);
}

void ReportOutput::setCurrent(ReportOutput* output)
{
    replacement = output;
}

bool runReport(QWidget* parent, const QString& programFolder, const Report& report, Destination destination)
{
    // It holds no state, so a fresh one for each call is enough.
    ReportOutput real;
    return (replacement ? *replacement : real).run(parent, programFolder, report, destination);
}

} // namespace quillery
