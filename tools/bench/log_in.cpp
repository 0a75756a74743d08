// The program's own start, which ends as soon as the log-in form has been painted.

#include "app/program.h"
#include "foundation/theme.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

namespace {

struct CloseAtOnce : quillery::Dialogs {
    int modal(QDialog& form) override
    {
        form.show();
        QApplication::processEvents();
        form.reject();
        return form.result();
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    quillery::theme::apply();
    CloseAtOnce dialogs;
    quillery::Dialogs::setCurrent(&dialogs);

    const auto program = quillery::app::Program::inFolder(QDir::currentPath());
    if (!program)
        return EXIT_FAILURE;
    program->start({1366, 768});
}
