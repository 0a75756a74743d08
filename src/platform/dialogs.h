#pragma once

#include "platform/message.h"

class QDialog;
class QWidget;

namespace quillery {

struct InputRequest {
    QString prompt;
    QString title;
    QString initialText;
    int timeoutMs = 0;
};

struct FileRequest {
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString title;
    QString start;       ///< The folder to start in, or a path to suggest.
    QString filter;      ///< Such as "CSV (*.csv)"; it matches without regard to case.
    QString prompt;      ///< The label of the name box; empty keeps the usual one.
    QString acceptLabel; ///< Likewise for the accepting button.
};

/// Everything that stops the program to wait for the user. Tests put their own in its place to script the answers.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer message(QWidget* parent, const Message& message);
    virtual std::optional<QString> input(QWidget* parent, const InputRequest& request);
    virtual std::optional<QString> pickFile(QWidget* parent, const FileRequest& request);
    virtual int modal(QDialog& form);

    static Dialogs& current();
    /// Null brings the real dialogs back.
    static void setCurrent(Dialogs* dialogs);
};

Answer showMessage(QWidget* parent, const Message& message);

/// Whether the answer was Yes or OK. A time-out is neither.
bool confirm(QWidget* parent, const Message& question);

/// Empty on Cancel and on the time-out.
std::optional<QString> askText(QWidget* parent, const InputRequest& request);

/// The path as picked; empty on Cancel.
std::optional<QString> pickFile(QWidget* parent, const FileRequest& request);

/// Shows a form modally and returns its result code when it has closed.
int runModal(QDialog& form);

} // namespace quillery
