#pragma once

#include "foundation/room_list.h"

class QWidget;

namespace quillery {

/// Asks which rooms of the session's level and year to include, all of them ticked at first. Empty when none is left
/// ticked, or when the pupils cannot be read, which it has then told the teacher.
RoomList CheckRoomlist(Session& session, QWidget* parent);

} // namespace quillery
