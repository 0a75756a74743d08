/*
 * Describes the tables of a subject record as data and turns the descriptions into SQL. Each table
 * has a Layout, a list of column groups that share a type; tables() pairs the layouts with table
 * names, and createTable() writes out one CREATE TABLE statement for each. Runs of numbered
 * columns are generated by numbered() and subPartsOf(), whose names have to agree with what
 * unitColumn() and subPartColumn() give to the code that fills the tables.
 */
#include "sample/schema.h"

#include "foundation/marks.h"
#include "foundation/text.h"

namespace quillery::sample {

namespace {

// These type names mean the same to the embedded engine and to its ODBC driver.
const QString kWhole = "INTEGER";
const QString kDecimal = "DOUBLE";
const QString kLongText = "LONGVARCHAR COLLATE NOCASE";
const QString kPicture = "LONGVARBINARY";
// Starts with a space because it is appended to a type: text(5) + kKey gives "VARCHAR(5) COLLATE
// NOCASE PRIMARY KEY".
const QString kKey = " PRIMARY KEY";

QString text(int width = 255)
{
    // The collation belongs to the column, so comparisons with it ignore the case of ASCII letters
    // unless a query says otherwise.
    return QString("VARCHAR(%1) COLLATE NOCASE").arg(width);
}

const QString kCode = text(1);
const QString kRating = text(2);
const QString kGrade = text(3);
const QString kStamp = text(20);

/// Neighbouring columns of one type.
struct Columns {
    Columns(QStringList list, QString columnType) : names(std::move(list)), type(std::move(columnType)) {}
    // Splits at every single space, so names must be separated by exactly one. A doubled or
    // trailing space would yield an empty name and with it a column called "[]".
    Columns(const char* words, QString columnType) : Columns(QString(words).split(' '), std::move(columnType)) {}

    QStringList names;
    QString type;
};

using Layout = QList<Columns>;

// Counts from `first` to `last` inclusive and pads to `digits`: ("QM", 8) gives QM1 to QM8, ("UM",
// 10, 2) gives UM01 to UM10, and ("sch_director", 4, 1, 0) gives sch_director0 to sch_director4.
// The list is empty when `last` is below `first`.
QStringList numbered(const QString& stem, int last, int digits = 1, int first = 1)
{
    QStringList names;
    for (int number = first; number <= last; ++number)
        names << stem + ZStr(number, digits);
    return names;
}

// Gives UM01_1, UM01_2 and so on up to kSubPartCount, then the same for the next part. The number
// after the underscore is not padded, just as in subPartColumn(); padding one and not the other
// would make inserts name columns that do not exist.
QStringList subPartsOf(const QStringList& parts)
{
    QStringList names;
    for (const QString& part : parts)
        names << numbered(part + '_', kSubPartCount);
    return names;
}

// writeSubject() spells these stems with capitals, as in UnitMark_1, and so relies on the engine
// matching column names without regard to case.
const QStringList kOccasions{"unitmark", "midtermmark", "finalmark", "PreTest", "PostTest"};

// `ID` has the same five-character, case-blind type here as in `TRANSCRIPTS`, `TRANSCRIPTS2`,
// `TimeCourse` and `ItemAnswerSheet`, so a pupil's id compares alike in all of them.
Layout students()
{
    return {{"ID", text(5) + kKey},
            {"PREFIX FIRSTNAME LASTNAME NAMEX EPREFIX EFIRSTNAME ELASTNAME", text()},
            {"ROOM ORDINAL SEX", kWhole},
            {"Mobile", text(20)},
            {"StudImage", kPicture},
            {"xLevel xYearth", kCode},
            {"xEDBE", text(4)},
            {"xStatus Studstatus", kCode},
            {"PIN F_Name M_Name A_Name EnglishNAME", text()}};
}

Layout teachers()
{
    return {{"TeacCode", text(3) + kKey},
            {"PREFIX FIRSTNAME LASTNAME BIRTHDAY t_password", text()},
            {"T_STATUS xcontent", kCode},
            {"Start_Date Start_time Stop_Date Stop_time", text(10)}};
}

Layout school()
{
    return {{"sch_id", text(20) + kKey},
            {"sch_id44 sch_name sch_no sch_group sch_street sch_tumbol sch_amphur sch_province sch_zip area_id area_no "
             "departments sch_tel sch_fax sch_call sch_email sch_website establish_date ministry department sch_type "
             "sch_branch area_Admin sch_director sch_dtel sch_dposition sch_register sch_rtel",
             text()},
            {numbered("sch_director", 4, 1, 0) + numbered("sch_dtel", 4, 1, 0), text()},
            {"sch_engname sch_engtumbol sch_engamphur sch_engprovince sch_engdirector sch_engregister", text()}};
}

// One row holds the whole plan of a subject. Marks here are full marks, not a pupil's, which is
// why the QM and LM columns are whole numbers while `TRANSCRIPTS` keeps them as short texts.
Layout subjects()
{
    Layout layout{{"Code", text(6) + kKey},
                  {"SubjCode CodeCode Titles EnglCode EnglTitles", text()},
                  {"Credits fee", kDecimal},
                  {"Types xContent", kCode},
                  {"xContent2", text(10)},
                  {"xLevel xYearth xTerm sLevel sYearth", kCode},
                  {"Curriculum", text(10)},
                  {"SubContentList StandardList IndicatorList", kLongText},
                  {"UnitDescription SubjectDescription ObjectDescription", kLongText},
                  {"WeekHours SubjectHours AbsentHours LectureHours gOrder", kWhole},
                  {"TeacCodeList", text()},
                  {"DecisionStatus SubjectStatus", kCode}};
    // Each unit adds six columns, for unit 3 UN03, UI03, UH03, UM03, UW03 and US03. addUnits()
    // fills the same six for each unit up to kUnitCount, so a family added or dropped here has to
    // be changed there too.
    for (int unit = 1; unit <= kUnitCount; ++unit) {
        // The first pair spells out its type and thereby fixes the type of the list; the others
        // can then be bare braces.
        for (const auto& [family, type] : {std::pair{"UN", text()},
                                           {"UI", kLongText},
                                           {"UH", kWhole},
                                           {"UM", kWhole},
                                           {"UW", text()},
                                           {"US", kWhole}})
            layout << Columns(QStringList{unitColumn(family, unit)}, type);
    }
    // In the numbered groups + binds tighter than <<, so the two lists are joined first and the
    // single name is appended to the result. The 8 and the 5 limit how many items addRatings() can
    // write: a ninth entry in kSubItemCounts would need QM9 and QS9 here.
    return layout
           + Layout{{"UnitMark MidtermMark FinalMark TotalMark", kWhole},
                    {numbered("QM", 8) + numbered("QS", 8) << "QualityMark", kWhole},
                    {"QualityStatus", kCode},
                    {numbered("LM", 5) + numbered("LS", 5) << "LiteratureMark", kWhole},
                    {"LiteratureStatus", kCode},
                    {numbered("MK", 5) << "PreTest"
                                       << "PostTest",
                     kWhole},
                    {"SDPreTest SDPostTest T_Test T_Distribution", kDecimal},
                    {"T_Comment", text()},
                    {"PreTScore PostTScore TScoreChange TScorePChange", kDecimal},
                    {"oStudents nStudents", kWhole},
                    {"oMean nMean oSD nSD oTScore nTScore nTScoreChange nTScorePChange", kDecimal},
                    {"xTPost_xTPre xTNow_xTOld", kDecimal},
                    {"TimeStamps", kStamp},
                    {"xStatus", kCode}};
}

// The companion row of `SUBJECTS`, under the same `Code`, with the full marks of the sub-parts.
// Each part has kSubPartCount columns here whether or not it is divided; SubjectRows::add() writes
// 0 into those it does not use.
Layout subjects2()
{
    return {{"Code", text(6) + kKey},
            {subPartsOf(numbered("UM", kUnitCount, 2) + kOccasions + numbered("QM", 8) + numbered("LM", 5)), kWhole},
            {"TimeStamps", kStamp}};
}

// Shared by `TRANSCRIPTS` and `TRANSCRIPTS2`, so that both identify an enrolment by the same
// columns and types. None of these is a key; each table puts its own counter in front.
Layout enrolmentKeys()
{
    return {{"ID", text(5)}, {"Code", text(6)}, {"xLevel xYearth", kCode}, {"xEDBE", text(4)}, {"xTerm", kCode}};
}

// `Counter` is the key here and an ordinary column in `TRANSCRIPTS2` and `TimeCourse`. The unit
// columns UM01 onwards hold whole marks; the rated items QM and LM hold texts of up to two
// characters, although their sums are decimal.
Layout transcripts()
{
    return Layout{{"Counter", kWhole + kKey}} + enrolmentKeys()
           + Layout{{"SubjectHours LectureHours AbsentHours", kWhole},
                    {numbered("UM", kUnitCount, 2), kWhole},
                    {"UnitMark MidtermMark FinalMark TotalMark", kWhole},
                    {"TotalPercent", kDecimal},
                    {"Grade Exam_Grade Repeat_Grade", kGrade},
                    {"PreTest PostTest", kWhole},
                    {numbered("QM", 8), kRating},
                    {"QualityMark QualityPercent", kDecimal},
                    {"QGrade Exam_QGrade QPass", kRating},
                    {numbered("LM", 5), kRating},
                    {"LiteratureMark LiteraturePercent", kDecimal},
                    {"LGrade Exam_LGrade LPass", kRating},
                    {"TeacCode", text(3)},
                    {"UpdateTime TimeStamps", kStamp},
                    {"sCounter", kWhole},
                    {"xStatus", kCode}};
}

// Divides the marks of `TRANSCRIPTS` into sub-parts: whole numbers for units and occasions, short
// texts for the rated items. It therefore needs two groups where `SUBJECTS2` manages with one.
Layout transcripts2()
{
    return Layout{{"Counter2", kWhole + kKey}, {"Counter", kWhole}} + enrolmentKeys()
           + Layout{{subPartsOf(numbered("um", kUnitCount, 2) + kOccasions), kWhole},
                    {subPartsOf(numbered("qm", 8) + numbered("lm", 5)), kRating},
                    {"TimeStamps", kStamp},
                    {"sCounter2", kWhole},
                    {"xStatus", kCode}};
}

Layout absences()
{
    // The engine numbers these rows itself, so an insert can leave `nCounter` out.
    return {{"nCounter", kWhole + kKey + " AUTOINCREMENT"},
            {"Counter", kWhole},
            {"ID", text(5)},
            {"Code", text(6)},
            {"TeacCode", text(3)},
            {"xLevel xYearth xTerm", kCode},
            {"xEDBE", text(4)},
            {"cdate ctime", text(10)},
            {"Period", kCode},
            {"Titles Works Appointment", text()},
            {"time_type", kCode},
            {"AbsentHours", kWhole},
            {"AbsentCause", text()},
            {"time_check ValidData", kCode},
            {"LastUpdate", kStamp},
            {"xStatus", kCode}};
}

// `ItemName` is the key in this table alone. `ItemAnswerSheet` and `ItemAnalysis` repeat it on
// many rows and so declare no key.
Layout itemInformation()
{
    return {{"ItemName", text(30) + kKey},
            {"nItemNumber nFullMark nStudents", kWhole},
            {"nMean nMedian nMode nSD nValidity nReliability", kDecimal},
            {"Choice_Item", kWhole},
            {"Choice_Mark", kDecimal},
            {"Choice_Type Group_Type ColID1 ColID2 ColAns1 ColAns2 GoodItem BadItem", kWhole},
            {"AnswersSheet", text()}};
}

Layout itemAnswerSheet()
{
    return {{"ItemName", text(30)}, {"ID", text(5)},          {"aMark", kDecimal},
            {"aGroup", kWhole},     {"AnswersSheet", text()}, {numbered("Ans", 20, 2), kWhole}};
}

Layout itemAnalysis()
{
    Layout layout{{"ItemName", text(30)}, {"ItemNo", kWhole}, {"Answer", kCode}, {"Mark", kDecimal}};
    // Six options with five figures each make 30 columns, in the order H1, L1, P1, R1, Q1, H2 and
    // so on to QX. The figures P and R are decimal, the other three whole.
    for (const QChar option : QString("12345X")) {
        for (const auto& [figure, type] :
             {std::pair{"H", kWhole}, {"L", kWhole}, {"P", kDecimal}, {"R", kDecimal}, {"Q", kWhole}})
            layout << Columns(QStringList{QString(figure) + option}, type);
    }
    return layout
           + Layout{{numbered("Comment", 5) << "CommentX", text()},
                    {"Difficulty Discrimination", kDecimal},
                    {"Comment", text()},
                    {"Quality", kWhole}};
}

// The three tables built from this differ in the name of their first column alone, which `level`
// supplies.
Layout levelBands(const char* level)
{
    return {{level, kGrade}, {"weight mLower mUpper", kDecimal}, {"description", text()}, {"xStatus", kCode}};
}

/// Most lookup tables are texts, numbers, and texts again.
Layout lookup(const char* texts, const char* numbers, const char* moreTexts)
{
    // Each argument is a list of names separated by spaces and must hold at least one, since an
    // empty string still splits into one empty name.
    return {{texts, text()}, {numbers, kWhole}, {moreTexts, text()}};
}

// The order is that of creation. No layout declares a foreign key, so a table may stand before one
// whose values it repeats.
QList<std::pair<QString, Layout>> tables()
{
    return {
        {"STUDENTS", students()},
        {"TEACHERS", teachers()},
        {"SchoolInformation", school()},
        {"SUBJECTS", subjects()},
        {"SUBJECTS2", subjects2()},
        {"TRANSCRIPTS", transcripts()},
        {"TRANSCRIPTS2", transcripts2()},
        {"TimeCourse", absences()},
        {"ItemInformation", itemInformation()},
        {"ItemAnswerSheet", itemAnswerSheet()},
        {"ItemAnalysis", itemAnalysis()},
        {"tabgrade",
         {{"Grade", kGrade},
          {"Description", text()},
          {"Weight mLower mUpper aLower aUpper", kDecimal},
          {"ReGrade ExGrade SumCredits Tally1 Tally2 TallyS xStatus", kGrade}}},
        {"tabgradequality", levelBands("qgrade")},
        {"tabgradeliterature", levelBands("lgrade")},
        {"tabgradeactive", levelBands("agrade")},
        {"tabtypes", {{"xtypes strtypes xStatus", text()}}},
        {"tablevel", lookup("xlevel strlevel", "numlevel", "remlevel ylevel xStatus LevelCode")},
        {"tabyearth", lookup("xyearth stryearth", "numyearth", "remyearth xStatus YearthCode")},
        {"tabterm", lookup("xterm strterm", "numbterm", "remterm xStatus")},
        {"tabcontent", lookup("xcontent strcontent", "numcontent", "remcontent firstcode xStatus ContentCode")},
        {"tabcontent2", lookup("xcontent xcontent2 strcontent2", "numcontent", "remcontent xStatus")},
        {"TabSubContent", {{"xcontent xsubcontent strsubcontent xStatus", text()}}},
        {"TabStandard", lookup("xcontent xsubcontent xstandard strstandard", "numstandard", "remstandard xStatus")},
        {"TabIndicator", lookup("xcontent xsubcontent xstandard xindicator xclass xitem strindicator", "numindicator",
                                "remindicator xStatus")},
        {"TabLiterature", {{"xLiterature xlevel strLiterature", text()}}},
        {"tabqsdq", lookup("xSDQ StrSDQ SideSDQ", "ChkSDQ1 ChkSDQ2 ChkSDQ3 ChkSDQ4", "RemQuality")},
        {"tabqeq", lookup("xEQ SideEQ GrpEQ StrEQ", "ChkEQ1 ChkEQ2 ChkEQ3 ChkEQ4 numquality", "xStatus")},
        {"tabeq",
         {{"SideEQ TextEQ", text()},
          {"LowMark NormMark1 NormMark2 HighMark Mean", kDecimal},
          {"remquality xStatus EQCode", text()}}},
        {"codexStatus", {{"xStatus txtxStatus", text()}}},
    };
}

/// Beside the primary keys. Only columns that single a pupil out: an index on the subject or the term, which all rows
/// share, would tempt the engine into a search through the class for each pupil.
constexpr std::pair<const char*, const char*> kIndexes[] = {
    {"TRANSCRIPTS", "ID"}, {"TRANSCRIPTS2", "Counter"}, {"TRANSCRIPTS2", "ID"},
    {"TimeCourse", "ID"},  {"ItemAnswerSheet", "ID"},
};

void createTable(Writer& writer, const QString& table, const Layout& layout)
{
    QStringList definitions;
    for (const Columns& columns : layout) {
        // The type is repeated for each name of the group. A type that includes kKey must
        // therefore stand with a single name, or the statement would declare two primary keys. The
        // brackets keep names legal that are also SQL words.
        for (const QString& name : columns.names)
            definitions << '[' + name + "] " + columns.type;
    }
    writer.run("CREATE TABLE [" + table + "] (" + definitions.join(", ") + ')');
}

} // namespace

void createTables(Writer& writer)
{
    for (const auto& [table, layout] : tables())
        createTable(writer, table, layout);
    // Runs after all tables exist. The table is part of the index's name, as in TimeCourse_ID,
    // because index names share one space in the database and four of these indexes are on a
    // column called `ID`.
    for (const auto& [table, column] : kIndexes)
        writer.run(QString("CREATE INDEX [%1_%2] ON [%1] ([%2])").arg(table, column));
}

// Keeps whole marks and grades but no sub-parts. The ten units are written out as a number here
// and do not follow kUnitCount.
void createMarkCopyTable(Writer& writer)
{
    createTable(writer, "Quillery",
                {{"IDCounter", kWhole + kKey + " AUTOINCREMENT"},
                 {"ROOM ORDINAL", kWhole},
                 {"ID NAMEX Code", text()},
                 {numbered("UM", 10, 2), kWhole},
                 {"UnitMark MidtermMark FinalMark TotalMark", kWhole},
                 {"Grade Exam_Grade", kGrade},
                 {numbered("QM", 8) + numbered("LM", 5), kRating},
                 {"QGrade LGrade", kRating},
                 {"RStatus", "BIT"}});
}

QString unitColumn(const QString& family, int unit)
{
    return family + ZStr(unit, 2);
}

QString subPartColumn(const QString& part, int subPart)
{
    return part + '_' + QString::number(subPart);
}

} // namespace quillery::sample
