#pragma once

#include "task_form/entry_rule.h"
#include "task_form/mark_file.h"

// A rating is one of the digits "0" (fail) to "3" (excellent), or blank.
namespace quillery::ratings {

/// Any one digit can be typed; those above 3 are refused with the scale.
EntryRule ratingRule();

/// A characteristic's level in a mark file: the bare digit. Any other line is passed over.
MarkFileEntry levelFileEntry(const QString& markText);

/// A literacy rating in a mark file: the whole part of a number from 0 to 3. Nothing, or a dash, clears the rating.
MarkFileEntry literacyFileEntry(const QString& markText);

} // namespace quillery::ratings
