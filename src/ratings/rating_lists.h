#pragma once

#include "task_form/list_print.h"
#include "task_form/task_form.h"

#include <vector>

namespace quillery::ratings {

/// A print button of a rating form, and what it prints.
struct RatingPrint {
    QString button;
    ButtonFace face;
    ListPrint list;
};

std::vector<RatingPrint> qualityPrints();
std::vector<RatingPrint> literacyPrints();

} // namespace quillery::ratings
