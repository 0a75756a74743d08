/*
 * Builds the sample's text files in memory, each as a name and its lines; nothing is written to
 * disk here. Both public functions work from the same class list, cut to the size in the options.
 * A test takes two steps: `sitTest` makes a key and answers that follow ability, then a formatter
 * lays the sheets out in columns or as CSV. Random generators are seeded per test or per pupil, so
 * the same pupils give the same lines on every run.
 */
#include "sample/text_files.h"

#include "foundation/dates.h"
#include "foundation/eq_items.h"
#include "foundation/text.h"
#include "sample/enrolments.h"
#include "sample/subject.h"

#include <QRandomGenerator>

namespace quillery::sample {

namespace {

const QString kKeyRowId = "00000";
const QString kGap = "  ";
constexpr int kChoices = 4;

QList<Pupil> classOf(const RecordOptions& options)
{
    return pupilsOf(options).first(options.pupils);
}

// Valid from 0 to 9 only: 10 would give a colon, the character after 9.
QChar digit(int value)
{
    return QChar('0' + value);
}

// Periods count from 1 and follow one another without breaks: period 3 starts 100 minutes after
// 08:30, at 10:10.
QTime startOfPeriod(int period)
{
    return QTime(8, 30).addSecs((period - 1) * 50 * 60);
}

QStringList periodTimes()
{
    QStringList lines;
    for (int period = 1; period <= 9; ++period) {
        lines << QString("%1.%2-%3")
                     .arg(digit(period), startOfPeriod(period).toString("HH:mm"),
                          startOfPeriod(period + 1).toString("HH:mm"));
    }
    return lines;
}

/// On Wednesdays, so that none of them is in the record yet.
QStringList absencesToImport(const RecordOptions& options)
{
    const RecordKey key = options.key();
    const QDate july(options.schoolYear - kBuddhistEraOffset, 7, 8);
    // Moves to the Wednesday of the Monday-to-Sunday week that holds 8 July: from a Sunday back
    // four days, from a Monday forward two.
    QDate day = july.addDays(Qt::Wednesday - july.dayOfWeek());
    QStringList lines;
    for (const Pupil& pupil : classOf(options).mid(0, 5)) {
        lines << QStringList{pupil.id, key.code, key.teacher, CEToC(day), startOfPeriod(3).toString("HH:mm"),
                             "3",      "1",      "เลขยกกำลัง", "ใบงานที่ 4", "ส่งงานในคาบถัดไป",
                             "ปวดท้อง"}
                     .join(',');
        day = day.addDays(7);
    }
    return lines;
}

// The last pupil's room is taken as the highest, so the class must be in order of room and not
// empty. Names repeat after the third: room 4 gets the first again.
QStringList advisors(const RecordOptions& options)
{
    const QStringList names{"นางวิไลวรรณ  แสงอรุณรุ่ง", "นายประสิทธิ์  ร่มไม้งาม", "นางสาวจันทร์เพ็ญ  ธารน้ำใส"};
    QStringList lines;
    for (int room = 1; room <= classOf(options).last().room; ++room)
        lines << options.key().yearth + ZStr(room, 2) + ' ' + names[(room - 1) % names.size()];
    return lines;
}

QStringList marksToLoad(const QList<Pupil>& pupils, int fullMark)
{
    QStringList lines;
    for (const Pupil& pupil : pupils)
        lines << pupil.id + ',' + QString::number(pupil.ability * fullMark / 100);
    return lines;
}

struct Sheet {
    QString id;
    QString answers;
};

/// The key, then every pupil's answers to a multiple-choice test whose items differ in difficulty.
QList<Sheet> sitTest(const QList<Pupil>& pupils, int items, int advantage)
{
    QRandomGenerator random(items * 100 + advantage);
    QString key;
    QList<int> ease;
    for (int item = 0; item < items; ++item) {
        key += digit(1 + random.bounded(kChoices));
        ease << random.bounded(-25, 21);
    }

    QList<Sheet> sheets{{kKeyRowId, key}};
    for (const Pupil& pupil : pupils) {
        QString answers = key;
        for (int item = 0; item < items; ++item) {
            // The sum is the percentage of draws that leave the right answer. Ability 70 with
            // advantage 4 and ease 0 gives 105 - 45 + 4 = 64; the other 36 are guesses, of which
            // one in four still hits the key, so about 73 in 100 come out right.
            if (random.bounded(100) >= pupil.ability * 3 / 2 - 45 + advantage + ease[item])
                answers[item] = digit(1 + random.bounded(kChoices));
        }
        sheets << Sheet{pupil.id, answers};
    }
    return sheets;
}

// Answers line up under the key only when pupil ids have five characters, as `kKeyRowId` does.
QStringList inFixedColumns(const QList<Sheet>& sheets)
{
    QStringList lines;
    for (const Sheet& sheet : sheets)
        lines << sheet.id + kGap + sheet.answers;
    return lines;
}

/// As a scanner exports them: eleven fields of which the fifth is the pupil, then four for each item.
QStringList asScanned(const QList<Sheet>& sheets)
{
    const QString key = sheets.first().answers;
    QStringList heading{"Test", "", "", "", "Pupil", "", "", "", "", "", ""};
    for (int item = 1; item <= key.size(); ++item)
        heading << QString("Answer %1,Key %1,,").arg(item);

    QStringList lines{heading.join(',')};
    for (const Sheet& sheet : sheets) {
        // Stops in the eleventh field, still empty, which is why each item's text begins with a
        // comma. Item 1 then fills fields 12 to 15: answer, key and two blanks.
        QString line = "สอบหลังเรียน,,,," + sheet.id + ",,,,,,";
        for (int item = 0; item < key.size(); ++item)
            line += QString(",%1,%2,,").arg(sheet.answers[item], key[item]);
        lines << line;
    }
    return lines;
}

/// One respondent's 25 items, answered by the sample's key. Most pupils are at ease; a few are troubled.
QString sdqFront(QRandomGenerator& random, int troubles)
{
    QString answers;
    for (int item = 1; item <= 25; ++item) {
        // Two draws give 0, 1 or 2 points of trouble. Where agreeing is good the scale turns
        // round: 2 points give answer 1 on item 5 but 3 on item 6.
        const int points = (random.bounded(100) < troubles) + (random.bounded(100) < troubles);
        const bool agreeingIsGood = item % 5 == 0 || (item >= 16 && item <= 19);
        answers += digit(agreeingIsGood ? 3 - points : 1 + points);
    }
    return answers;
}

QString eqAnswers(QRandomGenerator& random, int troubles)
{
    static const Table items = standardEqItems();
    QString answers;
    for (const Row& item : items) {
        // Points run from 2 to 4; on the items that count the other way they become 3 to 1. From
        // `troubles` 55 upwards the first point is always lost.
        const int points = 4 - (random.bounded(100) < 45 + troubles) - (random.bounded(100) < troubles);
        answers += digit(item.integer("ChkEQ1") == 1 ? points : 5 - points);
    }
    return answers;
}

QList<TextFile> questionnaires(const QList<Pupil>& pupils, const QString& teacher)
{
    QStringList own, parents, teachers, allThree, eq;
    for (const Pupil& pupil : pupils) {
        // Seeded by the id, a pupil's answers do not depend on who else is in the class. They do
        // depend on the order of draws: troubles, own, parents, teachers, then EQ.
        QRandomGenerator random(pupil.id.toUInt());
        const int troubles = random.bounded(8) == 0 ? random.bounded(40, 70) : random.bounded(5, 25);
        const QString start = pupil.id + kGap;
        allThree << start;
        for (QStringList* copy : {&own, &parents, &teachers}) {
            const QString answers = sdqFront(random, troubles);
            *copy << start + answers;
            allThree.last() += answers;
        }
        eq << start + eqAnswers(random, troubles);
    }
    const QString sdq = "SDQ" + teacher;
    return {{sdq + ".TXT", allThree},
            {sdq + "S.TXT", own},
            {sdq + "A.TXT", parents},
            {sdq + "T.TXT", teachers},
            {"EQ" + teacher + ".TXT", eq}};
}

} // namespace

QList<TextFile> programTextFiles(const RecordOptions& options)
{
    return {{"TimePeriod.Txt", periodTimes()}, {"Absent.Txt", absencesToImport(options)}};
}

QList<TextFile> recordTextFiles(const RecordOptions& options)
{
    const RecordKey key = options.key();
    const QList<Pupil> pupils = classOf(options);
    QList<Pupil> atTheFinal = pupils;
    atTheFinal.removeIf([](const Pupil& pupil) { return pupil.id == kAbsentPupil; });

    // The last argument makes pupils improve: on an item of ease 0, ability 70 has a threshold of
    // 30 in the pre-test and 64 in the post-test.
    return QList<TextFile>{
               {"advisors.txt", advisors(options)},
               {"marks_out_of_10.csv", marksToLoad(pupils, 10)},
               {key.code + "_PRETEST.TXT", inFixedColumns(sitTest(pupils, kPreTest.fullMark, -30))},
               {key.code + "_POSTTEST.CSV", asScanned(sitTest(pupils, kPostTest.fullMark, 4))},
               {key.code + "_FINALMARK_1.TXT", inFixedColumns(sitTest(atTheFinal, kFinal.subParts.front(), -6))},
           }
           + questionnaires(pupils, key.teacher);
}

} // namespace quillery::sample
