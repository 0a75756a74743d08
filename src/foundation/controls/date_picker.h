#pragma once

#include "foundation/session.h"

class QWidget;

namespace quillery {

/// Shows a calendar on the day of `dateText`, or on today when that names none, and returns the date text of the day
/// that is selected when the teacher closes it. There is no cancel.
QString pickDate(Session& session, QWidget* parent, const QString& dateText);

} // namespace quillery
