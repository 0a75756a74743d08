#pragma once

#include "foundation/session.h"

class QWidget;

namespace quillery::session {

/// The repair command: after a confirmation it makes a dated copy of the record that the start file names, and compacts
/// that record. However far it gets, the teacher is logged out. A step that fails throws.
void repairLastRecord(Session& session, QWidget* parent);

enum class Backup { Delete, Keep };

/// Asks, then compacts the embedded record at `path` in place. False when it was not done; a step that fails throws,
/// and leaves the record at its path as it was.
bool RepairDataBase13(const Session& session, QWidget* parent, const QString& path, Backup backup);

} // namespace quillery::session
