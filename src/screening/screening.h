#pragma once

#include "foundation/session.h"

class QWidget;

// The two ways into screening. Each runs inside a task, and first makes its table when the record lacks it.
namespace quillery::screening {

/// A call that had to make the table opens no form; the next one does.
void openSdq(Session& session, QWidget* parent);
void openEq(Session& session, QWidget* parent);

} // namespace quillery::screening
