#pragma once

#include "platform/table.h"

namespace quillery {

/// The 52 rows of `tabqeq` with the standard scoring key, under that table's column names. The statements are numbered
/// placeholders: the inventory's published wording comes with a school's record files.
Table standardEqItems();

} // namespace quillery
