/*
 * Translates the codes of classes, learning areas and subject types into names to show. Fixed
 * tables, built on first use, are searched by the first character of the code; `WhatIsContent` can
 * search a record's own table instead. An unknown code gives nothing for a class, a dash for a
 * learning area and an error word for a subject type.
 */
#include "foundation/names.h"

#include "foundation/text.h"

#include <QHash>

namespace quillery {

namespace {

/// Names by the first character of their code.
using Names = QHash<QString, QString>;

QString className(const Names& prefixes, const QString& level, const QString& year)
{
    const QString prefix = prefixes.value(level.left(1));
    // Without a known prefix the year is dropped too, so no bare number is shown.
    return prefix.isEmpty() ? prefix : prefix + year;
}

} // namespace

QString IsLevelYearth(const QString& level, const QString& year)
{
    static const Names prefixes{
        {"1", "ชั้นปฐมวัยปีที่ "}, {"2", "ชั้นประถมศึกษาปีที่ "}, {"3", "ชั้นมัธยมศึกษาปีที่ "}, {"4", "ชั้นมัธยมศึกษาปีที่ "}};
    return className(prefixes, level, year);
}

QString IsLevelYearthE(const QString& level, const QString& year)
{
    static const Names prefixes{
        {"2", "Primary Students P. "}, {"3", "Lower Secondary Students M."}, {"4", "Upper Secondary Students M."}};
    return level.startsWith('1') ? IsLevelYearth(level, year) : className(prefixes, level, year);
}

QString WhatIsContent(const QString& code, const Table* cursorcontent)
{
    static const Names areas{
        {"0", "นานาสาระ"},
        {"1", "ภาษาไทย"},
        {"2", "คณิตศาสตร์"},
        {"3", "วิทยาศาสตร์"},
        {"4", "สังคมศึกษา ศาสนา และวัฒนธรรม"},
        {"5", "สุขศึกษาและพลศึกษา"},
        {"6", "ศิลปะ"},
        {"7", "การงานอาชีพและเทคโนโลยี"},
        {"8", "ภาษาต่างประเทศ"},
        {"9", "กิจกรรมพัฒนาผู้เรียน"},
    };
    if (xEmpty(code))
        return {};
    if (!cursorcontent)
        return areas.value(code.left(1), "-");
    // Here the whole code has to match the start of `xcontent`, not just its first character, and
    // the first such row wins. A code without a row gets the dash, not the national name.
    for (const Row& area : *cursorcontent) {
        if (area.text("xcontent").startsWith(code))
            return xTrim(area.text("strcontent"));
    }
    return "-";
}

QString TypeOfSubject51(const QString& type)
{
    static const Names types{{"1", "รายวิชาพื้นฐาน"}, {"2", "รายวิชาเพิ่มเติม"}, {"9", "กิจกรรมพัฒนาผู้เรียน"}};
    return types.value(type.left(1), "ผิดพลาด");
}

} // namespace quillery
