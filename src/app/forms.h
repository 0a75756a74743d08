#pragma once

#include "foundation/session.h"

class QWidget;

namespace quillery::app {

/// Opens the form that a pad, a panel button or a menu entry names, on the running task's connection.
/// A name that the program does not know throws.
void openForm(const QString& name, Session& session, QWidget* parent);

} // namespace quillery::app
