/*
 * Turns rows read from the database into what the register shows: the subject's identity, the
 * years on offer and the captions of the rated items. Nothing here queries or keeps state, and
 * missing rows give defaults instead of errors.
 */
#include "subject_register/subject.h"

#include "foundation/rated_items.h"
#include "foundation/text.h"

namespace quillery::subject_register {

Identity identityOf(const Table& subjects)
{
    // The defaults are empty texts and a 0 for both numbers.
    if (subjects.isEmpty())
        return {};
    const Row& row = subjects[0];
    const auto text = [&row](const char* column) { return withoutTrailingBlanks(row.text(column)); };
    return {.Code = text("Code"),
            .SubjCode = text("SubjCode"),
            .Titles = text("Titles"),
            .Types = text("Types"),
            .Credits = row.number("Credits"),
            .gOrder = row.integer("gOrder"),
            .xContent = text("xContent"),
            .xContent2 = text("xContent2"),
            .sLevel = text("sLevel"),
            .sYearth = text("sYearth"),
            .xTerm = text("xTerm"),
            .Curriculum = text("Curriculum")};
}

Choices yearChoices(const QString& vLevel)
{
    // Levels "3" and "4" get years 1 to 3, which makes four entries with the "0" for the whole
    // level; any other level gets six years and seven entries.
    const bool secondary = vLevel == "3" || vLevel == "4";
    Choices years{{"0", "ตลอดช่วงชั้น"}};
    for (int year = 1; year <= (secondary ? 3 : 6); ++year)
        years.push_back({QString::number(year), "ชั้นปีที่ " + QString::number(year)});
    return years;
}

// The position of a caption sets the number of its columns, so the order must stay.
QStringList characteristicCaptions()
{
    return {"1.รักชาติ ศาสน์ กษัตริย์", "2.ซื่อสัตย์สุจริต",      "3.มีวินัย",         "4.ใฝ่เรียนรู้",
            "5.อยู่อย่างพอเพียง",     "6.มุ่งมั่นในการทำงาน", "7.รักความเป็นไทย", "8.มีจิตสาธารณะ"};
}

QStringList literacyCaptions(const Table& items)
{
    QStringList captions;
    for (int item = 0; item < kLiteracyItemCount; ++item) {
        // The last character of the code becomes the number: a code ending in 3 gives "3." before
        // the name. With three rows, the fourth caption is just "4.", and rows beyond the item
        // count are ignored.
        if (item < items.size())
            captions << xTrim(items[item].text("xLiterature")).right(1) + '.'
                            + xTrim(items[item].text("strLiterature"));
        else
            captions << QString::number(item + 1) + '.';
    }
    return captions;
}

} // namespace quillery::subject_register
