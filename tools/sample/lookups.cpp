/*
 * Holds the fixed rows of the sample's lookup tables and writes them through a Writer. The grade
 * bands have a second use: usualGradeBands hands them to the code that grades the sample pupils,
 * so the transcripts and tabgrade draw on one list. Rows that carry a status of being in use go
 * through addActive. Codes tie the tables together, so a code changed in one must also change
 * where others repeat it.
 */
#include "sample/lookups.h"

#include "foundation/names.h"

namespace quillery::sample {

namespace {

struct DescribedBand {
    GradeBand band;
    QString description;
};

// A band is the grade, its weight, and its lowest and highest mark. The numbered grades cover 0 to
// 100 without a gap, but other bands overlap them: 67 lies in both "2.5" and "ผ", so a mark alone
// does not settle the grade.
const QList<DescribedBand>& grades()
{
    static const QList<DescribedBand> all{
        {{"0", 0, 0, 49}, "ต่ำกว่าเกณฑ์"},         {{"1", 1, 50, 54}, "ผ่านเกณฑ์ขั้นต่ำ"}, {{"1.5", 1.5, 55, 59}, "พอใช้"},
        {{"2", 2, 60, 64}, "ปานกลาง"},          {{"2.5", 2.5, 65, 69}, "ค่อนข้างดี"}, {{"3", 3, 70, 74}, "ดี"},
        {{"3.5", 3.5, 75, 79}, "ดีมาก"},         {{"4", 4, 80, 100}, "ดีเยี่ยม"},      {{"ผ", 0, 50, 100}, "ผ่าน"},
        {{"มก", 0, 0, 0}, "เรียนโดยไม่นับหน่วยกิต"}, {{"มผ", 0, 0, 49}, "ไม่ผ่าน"},       {{"มส", 0, 0, 0}, "ไม่มีสิทธิ์สอบ"},
        {{"ร", 0, 0, 0}, "รอการตัดสิน"},
    };
    return all;
}

/// Adds rows that are in use; `columns` are separated by blanks.
void addActive(Writer& writer, const QString& table, const QString& columns, QList<QVariantList> rows)
{
    // rows is a copy, so this addition does not reach the caller's list; writeGrades relies on
    // that when it passes levels twice.
    for (QVariantList& row : rows)
        row << "1";
    // xStatus goes last, as its "1" does in each row, so names and values stay in step. Names take
    // exactly one blank between them, as a second would make an empty column name.
    writer.insert(table, columns.split(' ') << "xStatus", rows);
}

void writeGrades(Writer& writer)
{
    for (const auto& [band, description] : grades()) {
        // The weight and both limits are dereferenced, so each band in grades() has to set all
        // three.
        addActive(writer, "tabgrade", "Grade Description Weight mLower mUpper aLower aUpper",
                  {{band.grade, description, *band.weight, *band.mLower, *band.mUpper, 0, 0}});
    }
    // Starts with a blank because each table puts its own key column in front.
    const QString columns = " weight mLower mUpper description";
    const QList<QVariantList> levels{
        {"0", 0, 0, 49, "ไม่ผ่าน"}, {"1", 1, 50, 64, "ผ่าน"}, {"2", 2, 65, 79, "ดี"}, {"3", 3, 80, 100, "ดีเยี่ยม"}};
    addActive(writer, "tabgradequality", "qgrade" + columns, levels);
    addActive(writer, "tabgradeliterature", "lgrade" + columns, levels);
    addActive(writer, "tabgradeactive", "agrade" + columns, {{"ผ", 1, 50, 100, "ผ่าน"}, {"มผ", 0, 0, 49, "ไม่ผ่าน"}});
}

void writeClassCodes(Writer& writer)
{
    // TermWork grades the activity subject as type "9" and the other as "1".
    for (const QString type : {"1", "2", "9"})
        addActive(writer, "tabtypes", "xtypes strtypes", {{type, TypeOfSubject51(type)}});
    // The sample's record key names level "3", year "1" and term "1"; their rows are in this table
    // and the next two.
    addActive(writer, "tablevel", "xlevel strlevel numlevel ylevel",
              {{"1", "ปฐมวัย", 1, "0"},
               {"2", "ประถมศึกษา", 2, "1"},
               {"3", "มัธยมศึกษาตอนต้น", 3, "2"},
               {"4", "มัธยมศึกษาตอนปลาย", 4, "3"}});
    for (int year = 1; year <= 6; ++year) {
        const QString code = QString::number(year);
        addActive(writer, "tabyearth", "xyearth stryearth numyearth", {{code, "ชั้นปีที่ " + code, year}});
    }
    addActive(writer, "tabterm", "xterm strterm numbterm",
              {{"0", "ตลอดปี", 0}, {"1", "ภาคเรียนที่ 1", 1}, {"2", "ภาคเรียนที่ 2", 2}});
    // Not through addActive: xStatus is itself a column of this table and would be listed twice.
    writer.insert("codexStatus", {"xStatus", "txtxStatus"}, {{"0", "พ้นสภาพ"}, {"1", "กำลังศึกษา"}});
}

void writeLearningAreas(Writer& writer)
{
    // A letter's place is its area's code: "ค" is at 2 and "ก" at 9, the first letters of the
    // sample's two subject codes. The length also sets how many areas are written.
    const QString firstLetters = "นทควสพศงอก";
    for (int area = 0; area < firstLetters.size(); ++area) {
        const QString code = QString::number(area);
        addActive(writer, "tabcontent", "xcontent strcontent numcontent firstcode",
                  {{code, WhatIsContent(code), area, firstLetters.mid(area, 1)}});
    }
    // The first digit of xcontent2 is its area, and numcontent starts again at 1 in each area.
    addActive(writer, "tabcontent2", "xcontent xcontent2 strcontent2 numcontent",
              {{"1", "11", "ภาษาไทยพื้นฐาน", 1},
               {"2", "21", "คณิตศาสตร์พื้นฐาน", 1},
               {"2", "22", "คณิตศาสตร์เพิ่มเติม", 2},
               {"9", "91", "กิจกรรมแนะแนว", 1},
               {"9", "92", "กิจกรรมนักเรียน", 2}});
}

void writeCurriculum(Writer& writer)
{
    // From here down each table repeats the keys of the one above it, so a new standard needs its
    // xsubcontent row and a new indicator needs its standard.
    addActive(writer, "TabSubContent", "xcontent xsubcontent strsubcontent",
              {{"1", "ท1", "การอ่าน"},
               {"2", "ค1", "จำนวนและพีชคณิต"},
               {"2", "ค2", "การวัดและเรขาคณิต"},
               {"2", "ค3", "สถิติและความน่าจะเป็น"},
               {"9", "ก1", "การแนะแนว"}});
    addActive(writer, "TabStandard", "xcontent xsubcontent xstandard strstandard",
              {{"1", "ท1", "ท1.1", "อ่านเพื่อหาความรู้และนำไปใช้"},
               {"2", "ค1", "ค1.1", "เข้าใจจำนวนชนิดต่าง ๆ และคำนวณได้"},
               {"2", "ค1", "ค1.2", "ใช้สมการและอัตราส่วนแก้ปัญหา"},
               {"2", "ค2", "ค2.1", "เข้าใจรูปเรขาคณิตและสร้างรูปได้"},
               {"2", "ค3", "ค3.1", "เก็บรวบรวมและนำเสนอข้อมูล"},
               {"9", "ก1", "ก1.1", "รู้จักและเห็นคุณค่าของตนเอง"}});
    // An indicator's code joins its standard, class and item: "ค1.1ม1/2" is standard "ค1.1", class
    // "ม.1" and item 2. For the range "ม.4-6" the code has just "ม4".
    addActive(writer, "TabIndicator", "xcontent xsubcontent xstandard xindicator xclass xitem strindicator",
              {{"1", "ท1", "ท1.1", "ท1.1ม1/1", "ม.1", "1", "สรุปใจความของเรื่องที่อ่าน"},
               {"2", "ค1", "ค1.1", "ค1.1ป6/1", "ป.6", "1", "เปรียบเทียบและเรียงลำดับเศษส่วน"},
               {"2", "ค1", "ค1.1", "ค1.1ม1/1", "ม.1", "1", "บวก ลบ คูณ หาร จำนวนเต็ม ทศนิยม และเศษส่วน"},
               {"2", "ค1", "ค1.1", "ค1.1ม1/2", "ม.1", "2", "เขียนและคำนวณจำนวนในรูปเลขยกกำลัง"},
               {"2", "ค1", "ค1.1", "ค1.1ม2/1", "ม.2", "1", "หารากที่สองและรากที่สามของจำนวน"},
               {"2", "ค1", "ค1.1", "ค1.1ม4/1", "ม.4-6", "1", "ใช้เซตอธิบายสถานการณ์"},
               {"2", "ค1", "ค1.2", "ค1.2ม1/1", "ม.1", "1", "แก้โจทย์ปัญหาในชีวิตประจำวันด้วยอัตราส่วน"},
               {"2", "ค2", "ค2.1", "ค2.1ม1/1", "ม.1", "1", "สร้างรูปเรขาคณิตด้วยวงเวียนและสันตรง"},
               {"2", "ค3", "ค3.1", "ค3.1ม1/1", "ม.1", "1", "อ่านและเขียนแผนภูมิจากข้อมูลใกล้ตัว"},
               {"9", "ก1", "ก1.1", "ก1.1ม1/1", "ม.1", "1", "บอกความถนัดและความสนใจของตนเอง"}});
}

void writeLiteracyItems(Writer& writer)
{
    const QStringList items{"อ่านและเลือกสิ่งที่ต้องการรู้ได้", "จับประเด็นสำคัญของเรื่องที่อ่านได้", "วิเคราะห์เหตุผลและความน่าเชื่อถือได้",
                            "สรุปคุณค่าและแง่คิดจากเรื่องได้", "เขียนถ่ายทอดความคิดของตนได้"};
    // Four levels of five items make 20 rows, with keys from "11" to "45"; the texts are the same
    // at each level.
    for (const QString level : {"1", "2", "3", "4"}) {
        for (int item = 0; item < items.size(); ++item) {
            writer.insert("TabLiterature", {{"xLiterature", level + QString::number(item + 1)},
                                            {"xlevel", level},
                                            {"strLiterature", items[item]}});
        }
    }
}

} // namespace

const GradeTable& usualGradeBands()
{
    // Built on the first call and then kept, so the returned reference stays valid for later
    // callers. The bands keep the order of grades().
    static const GradeTable bands = [] {
        GradeTable table;
        for (const DescribedBand& grade : grades())
            table.push_back(grade.band);
        return table;
    }();
    return bands;
}

void writeLookups(Writer& writer)
{
    writeGrades(writer);
    writeClassCodes(writer);
    writeLearningAreas(writer);
    writeCurriculum(writer);
    writeLiteracyItems(writer);
}

} // namespace quillery::sample
