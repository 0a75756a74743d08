/*
 * Fills the three questionnaire tables with rows that the code computes or lists itself, apart
 * from the EQ items, which come from standardEqItems(). The table `tabqsdq` takes two kinds of
 * row: the items, and the bands by which a scale's sum is judged. They are told apart by `xSDQ`,
 * which is Q and a number for an item, but a respondent's letter and a scale for a band. The
 * tables must exist before writeQuestionnaires() runs.
 */
#include "sample/questionnaires.h"

#include "foundation/eq_items.h"
#include "foundation/screening_bands.h"
#include "foundation/text.h"

namespace quillery::sample {

namespace {

constexpr int kSdqItems = 25;
constexpr int kSdqScales = 5;

void writeSdqItems(Writer& writer)
{
    for (int item = 1; item <= kSdqItems; ++item) {
        const bool reversed = item >= 16 && item <= 19;
        writer.insert("tabqsdq", {{"xSDQ", 'Q' + ZStr(item, 2)},
                                  {"StrSDQ", QString("ข้อความตัวอย่างเกี่ยวกับพฤติกรรมข้อที่ %1").arg(item)},
                                  {"SideSDQ", QString::number((item - 1) % kSdqScales + 1)},
                                  {"ChkSDQ1", reversed ? 2 : 0},
                                  {"ChkSDQ2", 1},
                                  {"ChkSDQ3", reversed ? 0 : 2},
                                  {"ChkSDQ4", 0}});
    }
}

/// For the pupil, the teacher, the parent and the three together: the range of each scale's first label.
void writeSdqBands(Writer& writer)
{
    const QString difficulty = band::kNormal + '-' + band::kAtRisk;
    const QString strength = band::kNoStrength + '-' + band::kStrength;
    const QStringList columns{"xSDQ", "ChkSDQ1", "ChkSDQ2", "RemQuality"};
    for (const QString respondent : {"S", "T", "A", "X"}) {
        // The three respondents together add up three sums, so each upper limit is tripled: 5
        // becomes 15, 3 becomes 9 and 16 becomes 48.
        const int copies = respondent == "X" ? 3 : 1;
        for (const QChar scale : QString("1234"))
            writer.insert("tabqsdq", columns, {{respondent + scale, 0, 5 * copies, difficulty}});
        writer.insert("tabqsdq", columns,
                      {{respondent + '5', 0, 3 * copies, strength}, {respondent + 'Q', 0, 16 * copies, difficulty}});
    }
}

void writeEqNorms(Writer& writer)
{
    const struct {
        const char* side;
        const char* name;
        int low;
        int high;
        std::optional<double> mean;
    } norms[] = {
        {"10", "ดี", 48, 58, {}},
        {"11", "ควบคุมตนเอง", 14, 18, 15.5},
        {"12", "เห็นใจผู้อื่น", 16, 20, 18.1},
        {"13", "รับผิดชอบ", 16, 22, 19.3},
        {"20", "เก่ง", 45, 57, {}},
        {"21", "มีแรงจูงใจ", 14, 20, 17.3},
        {"22", "ตัดสินใจและแก้ปัญหา", 13, 19, 16.1},
        {"23", "สัมพันธ์ภาพกับผู้อื่น", 14, 20, 17.3},
        {"30", "สุข", 40, 55, {}},
        {"31", "ภูมิใจตนเอง", 9, 13, 11},
        {"32", "พึงพอใจในชีวิต", 16, 22, 18.9},
        {"33", "สุขสงบทางใจ", 15, 21, 17.8},
        {"EQ", "EQ รวม", 140, 170, {}},
    };
    // The lower limit goes into both `LowMark` and `NormMark1`, the upper into both `NormMark2`
    // and `HighMark`. The group rows 10, 20 and 30 and the total EQ have no mean.
    for (const auto& [side, name, low, high, mean] : norms) {
        writer.insert("tabeq", {"SideEQ", "TextEQ", "LowMark", "NormMark1", "NormMark2", "HighMark", "Mean", "xStatus"},
                      {{side, name, low, low, high, high, toVariant(mean), "1"}});
    }
}

} // namespace

void writeQuestionnaires(Writer& writer)
{
    writeSdqItems(writer);
    writeSdqBands(writer);
    for (const Row& item : standardEqItems()) {
        QVariantMap row;
        // Columns are copied by name, so each column of an item needs a namesake in `tabqeq`.
        for (const QString& column : item.columns())
            row[column] = item.value(column);
        writer.insert("tabqeq", row);
    }
    writeEqNorms(writer);
}

} // namespace quillery::sample
