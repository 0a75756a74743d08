#pragma once

#include "foundation/session.h"

namespace quillery::sample {

/// What a made subject record holds. The same options give the same data.
struct RecordOptions {
    int pupils = 6; ///< Of this teacher, numbered from "00101".
    int roomSize = 3;
    bool filled = false;   ///< With a whole term's marks, ratings, absences and hours; otherwise all of them are null.
    bool activity = false; ///< The activity subject in place of mathematics.
    bool photos = false;   ///< Most pupils of the first rooms have one; the second pupil never has.
    int schoolYear = 2567;

    RecordKey key() const
    {
        return {activity ? "ก21901" : "ค21101", "101", "3", "1", QString::number(schoolYear), "1"};
    }
};

} // namespace quillery::sample
