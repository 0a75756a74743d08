/*
 * Puts together the two rows that describe the sample's subject: `SUBJECTS` with its texts, hours
 * and full marks, and `SUBJECTS2` with the full marks of the sub-parts. The option `activity`
 * chooses between guidance and mathematics for texts and unit plans, while the marks from
 * subject.h serve both. The helpers fill a shared SubjectRows, and writeSubject() inserts both
 * rows once they are complete.
 */
#include "sample/subject.h"

#include "foundation/marks.h"
#include "sample/schema.h"

namespace quillery::sample {

namespace {

constexpr int kTopRating = 3;

struct UnitPlan {
    QString name;
    QString indicators;
    QString work;
};

using UnitPlans = std::array<UnitPlan, kUnits.size()>;

// Plans pair with kUnits by position. The indicators named here add up to `IndicatorList` in
// mathematics(), so the two have to be changed together.
const UnitPlans kMathematicsUnits{{
    {"จำนวนเต็ม", "ค1.1ม1/1", "ใบงานเส้นจำนวน"},
    {"เลขยกกำลัง", "ค1.1ม1/2", "แบบฝึกหัดและการทดสอบย่อย"},
    {"การสร้างทางเรขาคณิต", "ค2.1ม1/1", "ชิ้นงานลวดลายจากวงเวียน"},
    {"ทศนิยมและเศษส่วน", "ค1.1ม1/1,ค1.2ม1/1", "โครงงานบัญชีรายรับรายจ่าย"},
}};

const UnitPlans kGuidanceUnits{{
    {"รู้จักตนเอง", "", "แผนผังความถนัด"},
    {"เรียนอย่างมีเป้าหมาย", "", "ตารางเวลาของฉัน"},
    {"อยู่ร่วมกับเพื่อน", "", "กิจกรรมกลุ่ม"},
    {"โลกของอาชีพ", "", "สัมภาษณ์อาชีพในชุมชน"},
}};

// `UnitDescription` states 4 units of 15 hours in words. That agrees with kTermHours /
// kUnits.size() = 60 / 4 and does not follow by itself when either changes.
QVariantMap mathematics()
{
    return {{"Titles", "คณิตศาสตร์พื้นฐาน 1"},
            {"EnglCode", "MA21101"},
            {"EnglTitles", "Fundamental Mathematics 1"},
            {"Credits", 1.5},
            {"Types", "1"},
            {"xContent", "2"},
            {"xContent2", "21"},
            {"SubContentList", "ค1,ค2"},
            {"StandardList", "ค1.1,ค1.2,ค2.1"},
            {"IndicatorList", "ค1.1ม1/1,ค1.1ม1/2,ค1.2ม1/1,ค2.1ม1/1"},
            {"UnitDescription", "เรียน 4 หน่วย หน่วยละ 15 ชั่วโมง\r\nเก็บคะแนนจากใบงาน ชิ้นงาน และการทดสอบย่อย"},
            {"SubjectDescription", "ศึกษาจำนวนเต็ม เลขยกกำลัง การสร้างทางเรขาคณิต ทศนิยมและเศษส่วน ผ่านสถานการณ์ใกล้ตัว"},
            {"ObjectDescription", "1. คิดคำนวณได้ถูกต้อง\r\n2. อธิบายวิธีคิดของตนให้ผู้อื่นเข้าใจได้"}};
}

QVariantMap guidance()
{
    return {{"Titles", "กิจกรรมแนะแนว 1"},
            {"EnglCode", "AC21901"},
            {"EnglTitles", "Guidance 1"},
            {"Credits", 0.0},
            {"Types", "9"},
            {"xContent", "9"},
            {"xContent2", "91"}};
}

/// The subject's two rows while they are put together.
struct SubjectRows {
    QVariantMap subject;
    QVariantMap subParts;

    // Writes the full mark to one row and a value for each possible sub-part to the other. UM02
    // with {5, 5, 5} gives UM02 = 15, then 5 in UM02_1 to UM02_3 and 0 in the rest. Sub-parts need
    // not add up to the full mark: FinalMark is 30 with parts of 40 and 20.
    void add(const Part& part)
    {
        subject[part.column] = part.fullMark;
        for (std::size_t index = 0; index < kSubPartCount; ++index)
            subParts[subPartColumn(part.column, index + 1)] = index < part.subParts.size() ? part.subParts[index] : 0;
    }
};

void addUnits(SubjectRows& rows, const UnitPlans& plans)
{
    for (std::size_t index = 0; index < kUnitCount; ++index) {
        const int unit = index + 1;
        // Units after the last planned one still get their columns, with empty texts and zeros.
        // Testing `inUse` first also keeps the index inside `plans` and kUnits.
        const bool inUse = index < kUnits.size();
        const UnitPlan plan = inUse ? plans[index] : UnitPlan();
        rows.add(inUse ? kUnits[index] : Part{unitColumn("UM", unit), 0, {}});
        rows.subject[unitColumn("UN", unit)] = plan.name;
        rows.subject[unitColumn("UI", unit)] = plan.indicators;
        rows.subject[unitColumn("UW", unit)] = plan.work;
        rows.subject[unitColumn("UH", unit)] = inUse ? kTermHours / int(kUnits.size()) : 0;
        rows.subject[unitColumn("US", unit)] = inUse && unit != 2 ? 1 : 0;
    }
}

void addRatings(SubjectRows& rows)
{
    int item = 0;
    for (const int subItems : kSubItemCounts) {
        const QString number = QString::number(++item);
        // The parentheses matter: std::vector(4, 3) is four sub-items of 3 each, while braces
        // would make a list of the two numbers 4 and 3.
        rows.add({"QM" + number, kTopRating, std::vector(subItems, kTopRating)});
        rows.subject["QS" + number] = 1;
    }
    // After the loop `item` equals the number of items, so 8 items would give 8 * 3 = 24.
    rows.subject["QualityMark"] = item * kTopRating;

    for (item = 1; item <= kLiteracyItemCount; ++item) {
        const QString number = QString::number(item);
        rows.add({"LM" + number, kTopRating, {}});
        rows.subject["LS" + number] = 1;
    }
    rows.subject["LiteratureMark"] = kLiteracyItemCount * kTopRating;
}

} // namespace

void writeSubject(Writer& writer, const RecordOptions& options)
{
    const RecordKey key = options.key();
    // `SUBJECTS2` starts with the code alone, the key that ties its row to the one in `SUBJECTS`.
    SubjectRows rows{options.activity ? guidance() : mathematics(), {{"Code", key.code}}};
    rows.subject.insert({{"Code", key.code},
                         {"SubjCode", key.code},
                         {"CodeCode", key.code},
                         {"xLevel", key.level},
                         {"xYearth", key.yearth},
                         {"xTerm", key.term},
                         {"sLevel", "2"},
                         {"sYearth", key.yearth},
                         {"Curriculum", key.level + "-2551"},
                         {"WeekHours", 3},
                         {"SubjectHours", kTermHours},
                         {"LectureHours", kTermHours},
                         {"AbsentHours", kTermHours / 5},
                         {"gOrder", 1},
                         {"TeacCodeList", "101,102"},
                         {"DecisionStatus", "1"},
                         {"QualityStatus", "1"},
                         {"LiteratureStatus", "1"},
                         {kTotal.column, kTotal.fullMark},
                         {"xStatus", "1"}});
    addUnits(rows, options.activity ? kGuidanceUnits : kMathematicsUnits);
    // kTotal is missing because `SUBJECTS2` has no sub-part columns for it; its full mark is set
    // directly above. It is the sum of the first three: 50 + 20 + 30 = 100.
    for (const Part& part : {kAllUnits, kMidterm, kFinal, kPreTest, kPostTest})
        rows.add(part);
    addRatings(rows);
    writer.insert("SUBJECTS", rows.subject);
    writer.insert("SUBJECTS2", rows.subParts);
}

} // namespace quillery::sample
