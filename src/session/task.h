#pragma once

#include "foundation/session.h"

#include <functional>

class QWidget;

namespace quillery::session {

/// Opens the form of that name modally. The forms lie above this folder, so the application hands this in.
using OpenForm = std::function<void(const QString& name, Session& session, QWidget* parent)>;

/// What a pad, a panel button or a menu entry runs between opening and closing the record.
struct Task {
    QString form;            ///< Empty: the record is only opened, stamped and closed.
    bool needsRecord = true; ///< False: the form opens although the record did not.
    bool stampsStop = true;
};

/// Sounds the click and says whether the teacher is logged in, after telling them if they are not.
bool mayRunTasks(Session& session, QWidget* parent);

/// Opens the record, runs the task's form on it and closes the record, also when the form throws.
void runInTaskFrame(const Task& task, const OpenForm& openForm, Session& session, QWidget* parent);

} // namespace quillery::session
