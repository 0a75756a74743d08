#pragma once

#include "foundation/grades.h"
#include "marks/part.h"
#include "marks/part_marks_variants.h"

namespace quillery::marks {

/// The five prints of the part-marks form.
enum class PartList { PartByRoom, PartByTeacher, PartByTeacher2, AllByRoom, AllByTeacher };

/// `part` is null while none is chosen, which only the lists of all parts accept.
void printPartList(Form& form, const PartMarksVariant& variant, PartList which, const Part* part,
                   const GradeTable& atabgrade);

} // namespace quillery::marks
