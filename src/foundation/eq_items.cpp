/*
 * Expands a compact list of sub-scales and signs into a table with one row for each sign, numbered
 * in sequence.
 */
#include "foundation/eq_items.h"

#include "foundation/text.h"

namespace quillery {

Table standardEqItems()
{
    // One sign for each item of a sub-scale: "+" earns 1 to 4 points for the answers 1 to 4, "-" earns 4 to 1.
    const std::pair<QString, QString> subScales[] = {
        {"11", "+--+-+"}, {"12", "+--+-+"}, {"13", "-++-+-"}, {"21", "-+-++-"}, {"22", "+--+--"},
        {"23", "++-+-+"}, {"31", "-++-"},   {"32", "++++-+"}, {"33", "-+++--"},
    };
    Table items({"xEQ", "SideEQ", "GrpEQ", "StrEQ", "ChkEQ1", "ChkEQ2", "ChkEQ3", "ChkEQ4", "numquality", "xStatus"});
    for (const auto& [subScale, signs] : subScales) {
        for (const QChar sign : signs) {
            // Numbering runs on across sub-scales: the six items of "11" take 1 to 6, so "12"
            // starts at 7. Reordering the list would renumber the items.
            const int number = items.size() + 1;
            const auto points = [&](int answer) { return sign == '+' ? answer : 5 - answer; };
            // Values must follow the order of the column names above. Sub-scale "23" gives "2" for
            // SideEQ.
            items.append({ZStr(number, 2), subScale.left(1), subScale,
                          QString("ฉันเป็นอย่างข้อความตัวอย่างข้อที่ %1").arg(number), points(1), points(2), points(3),
                          points(4), 0, "1"});
        }
    }
    return items;
}

} // namespace quillery
