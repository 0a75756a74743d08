/*
 * Invents the school, its teachers and its pupils, and writes their rows. pupilsOf makes the
 * pupils in memory; writePupil turns one into a row of STUDENTS, and the enrolment code takes the
 * same Pupil for the marks. A pupil follows from the number, the place in the room and the
 * options, with no state kept between calls, so the same options give the same people again. A
 * Pupil holds its names plain; they pass through MyEncrypt only on the way to the table.
 */
#include "sample/people.h"

#include "foundation/text.h"
#include "sample/encrypt.h"
#include "sample/pictures.h"

#include <QRandomGenerator>

namespace quillery::sample {

namespace {

// With the usual 120 pupils the numbers run from 101 to 220, so the last of them is also the last
// that can have a photo.
constexpr int kFirstId = 101;
/// Drawing and storing thousands of photos would only slow a large sample down.
constexpr int kLastIdWithPhoto = 220;

// One name in both scripts, so that a pupil's Thai and English fields agree.
struct Name {
    const char* thai;
    const char* english;
};

// The lists' lengths share no factor, so a whole name comes round again only after hundreds of pupils.
constexpr Name kBoys[] = {
    {"กิตติพงษ์", "Kittiphong"}, {"ณัฐวุฒิ", "Natthawut"},   {"ธนกฤต", "Thanakrit"},   {"ปิยะวัฒน์", "Piyawat"},
    {"ภูมิพัฒน์", "Phumiphat"},   {"วรเมธ", "Woramet"},    {"ศุภกร", "Supphakon"},    {"อนุชิต", "Anuchit"},
    {"ชยพล", "Chayaphon"},    {"พีรวิชญ์", "Phirawit"},   {"ธีรภัทร", "Thiraphat"},   {"นพรัตน์", "Noppharat"},
    {"จิรายุ", "Chirayu"},      {"สิทธิชัย", "Sitthichai"}, {"รัชชานนท์", "Ratchanon"}, {"ปุณณวิช", "Punnawit"},
    {"กฤษฎา", "Kritsada"},    {"เมธัส", "Methat"},      {"ไตรภพ", "Traiphop"},
};
// There are 17 names here, 19 for boys and 23 families: a girl's whole name returns after 17 * 23
// = 391 numbers, a boy's after 19 * 23 = 437.
constexpr Name kGirls[] = {
    {"กัญญารัตน์", "Kanyarat"},  {"ชนิดา", "Chanida"},      {"ณิชากร", "Nichakon"},    {"ธัญชนก", "Thanchanok"},
    {"ปวีณ์ธิดา", "Pawithida"},  {"พิมพ์ชนก", "Phimchanok"}, {"วริศรา", "Waritsara"},   {"ศิริลักษณ์", "Sirilak"},
    {"สุพิชญา", "Suphitchaya"}, {"อรปรียา", "Onpriya"},    {"เบญญาภา", "Benyapha"},  {"น้ำทิพย์", "Namthip"},
    {"ฐิติมา", "Thitima"},      {"รุ่งนภา", "Rungnapha"},   {"มนัสนันท์", "Manatsanan"}, {"ญาณิศา", "Yanisa"},
    {"แพรวา", "Phraewa"},
};
constexpr Name kFamilies[] = {
    {"ใจอารีย์", "Chai-ari"},          {"ทองประกาย", "Thongprakai"},   {"ศรีลำธาร", "Silamthan"},
    {"บุญเกื้อหนุน", "Bunkueanun"},      {"แก้วกลางดง", "Kaeoklangdong"}, {"วงศ์ทุ่งทอง", "Wongthungthong"},
    {"สุขริมน้ำ", "Sukrimnam"},         {"พุ่มพิกุล", "Phumphikun"},        {"จันทร์ฉายแสง", "Chanchaisaeng"},
    {"มั่นในธรรม", "Mannaitham"},      {"รุ่งรวงข้าว", "Rungruangkhao"},  {"เพชรภูผา", "Phetphupha"},
    {"อินทร์ชมนา", "Inchomna"},        {"ปิ่นปลายฟ้า", "Pinplaifa"},      {"นาคนที", "Naknathi"},
    {"ชื่นชูจิต", "Chuenchuchit"},       {"ยิ้มละไม", "Yimlamai"},         {"ดวงดาวเรือง", "Duangdaorueang"},
    {"กลิ่นจำปา", "Klinchampa"},       {"สายลมเย็น", "Sailomyen"},      {"โพธิ์ร่มรื่น", "Phoromruen"},
    {"เรืองฤทธิ์ไกร", "Rueangritkrai"}, {"คำหอมหวน", "Khamhomhuan"},
};

// The length is deduced from the array, so a list can grow without a change here. Growing it does
// give existing pupils other names.
template <std::size_t count>
const Name& nameAt(const Name (&names)[count], int index)
{
    // index must not be negative: count is unsigned, so a negative index would first become a huge
    // number and then pick an unexpected entry.
    return names[index % count];
}

/// Rooms list their boys first.
Pupil makePupil(int number, int room, int ordinal, const RecordOptions& options)
{
    // An odd room gives the extra place to a boy: 3 places make two boys and a girl, 40 make 20 of
    // each.
    const bool isBoy = ordinal <= (options.roomSize + 1) / 2;
    // Pupil 00101 in 2567 has index 2668, which is place 8 of the 19 boys and place 0 of the 23
    // families: Chayaphon Chai-ari. Because the year is added, the same number has another name
    // the year before.
    const int index = number + options.schoolYear;
    const Name& first = isBoy ? nameAt(kBoys, index) : nameAt(kGirls, index);
    const Name& family = nameAt(kFamilies, index);
    // Numbers stay below 100000, so no two years share a seed: 00101 in 2567 gets 256700101. The
    // subject is not part of it, so a pupil is equally able in mathematics and in the activity.
    QRandomGenerator random(options.schoolYear * 100000 + number);
    // Two draws of 0 to 29 make middling pupils more common than very weak or very strong ones,
    // which a single draw would not. Ability then runs from 40 to 98.
    const int talent = random.bounded(30);
    const int effort = random.bounded(30);
    // The mobile number keeps the last four digits of the pupil's number, so 00101 gets
    // 080-000-0101 and pupils 10000 apart share one. Designated initializers have to follow the
    // order of Pupil's fields.
    return {.id = ZStr(number, 5),
            .room = room,
            .ordinal = ordinal,
            .isBoy = isBoy,
            .prefix = isBoy ? "เด็กชาย" : "เด็กหญิง",
            .firstName = first.thai,
            .lastName = family.thai,
            .englishPrefix = isBoy ? "Master " : "Miss ",
            .englishFirstName = first.english,
            .englishLastName = family.english,
            .mobile = "080-000-" + ZStr(number % 10000, 4),
            .ability = 40 + talent + effort};
}

void writeTeachers(Writer& writer)
{
    const QStringList columns{"TeacCode", "PREFIX",     "FIRSTNAME", "LASTNAME",
                              "BIRTHDAY", "t_password", "xcontent",  "T_STATUS"};
    // 101 is the teacher in the sample's record key, and 102 the one writeEnrolment names for
    // kOtherTeachersPupil.
    writer.insert("TEACHERS", columns,
                  {{"101", "นาง", "วิไลวรรณ", "แสงอรุณรุ่ง", "14/02/2525", kTeacherPassword, "2", "1"},
                   {"102", "นาย", "ประสิทธิ์", "ร่มไม้งาม", "05/11/2518", "", "2", "1"},
                   {"103", "นางสาว", "จันทร์เพ็ญ", "ธารน้ำใส", "23/07/2533", "", "1", "1"}});
}

} // namespace

// The list is three longer than options.pupils, as the special pupils are added at its end.
QList<Pupil> pupilsOf(const RecordOptions& options)
{
    QList<Pupil> pupils;
    // With 3 a room, index 4 is place 2 of room 2. roomSize divides here, so it must be at least
    // 1.
    for (int index = 0; index < options.pupils; ++index)
        pupils << makePupil(kFirstId + index, index / options.roomSize + 1, index % options.roomSize + 1, options);
    // The special pupils follow the last ordinary one in room 1: with 6 pupils and 3 a room they
    // take places 4, 5 and 6. The minimum covers a room that is not full: 2 pupils leave them 3, 4
    // and 5. Behind a full room they are past the boys' places, so makePupil makes them girls.
    int ordinal = std::min(options.pupils, options.roomSize);
    for (const QString& id : {kInactivePupil, kLeftPupil, kOtherTeachersPupil})
        pupils << makePupil(id.toInt(), 1, ++ordinal, options);
    return pupils;
}

void writeSchool(Writer& writer)
{
    writer.insert("SchoolInformation", {{"sch_id", "1099000001"},
                                        {"sch_id44", "99000001"},
                                        {"sch_name", "ทุ่งดอกคูนวิทยา"},
                                        {"sch_no", "99"},
                                        {"sch_group", "4"},
                                        {"sch_street", "ร่วมใจพัฒนา"},
                                        {"sch_tumbol", "ทุ่งดอกคูน"},
                                        {"sch_amphur", "เมืองธารทอง"},
                                        {"sch_province", "ธารทอง"},
                                        {"sch_zip", "99000"},
                                        {"area_id", "9901"},
                                        {"area_no", "1"},
                                        {"departments", "สำนักงานเขตพื้นที่การศึกษามัธยมศึกษาธารทอง"},
                                        {"sch_tel", "0-0000-1234"},
                                        {"sch_fax", "0-0000-1235"},
                                        {"sch_call", "ท.ด.ว."},
                                        {"sch_email", "office@school.example"},
                                        {"sch_website", "www.school.example"},
                                        {"establish_date", "17/05/2515"},
                                        {"ministry", "กระทรวงศึกษาธิการ"},
                                        {"department", "สำนักงานคณะกรรมการการศึกษาขั้นพื้นฐาน"},
                                        {"sch_type", "มัธยมศึกษา"},
                                        {"area_Admin", "เทศบาลตำบลทุ่งดอกคูน"},
                                        {"sch_director", "นายสมเกียรติ  ปัญญาพิทักษ์"},
                                        {"sch_dtel", "080-000-0001"},
                                        {"sch_dposition", "ผู้อำนวยการ"},
                                        {"sch_register", "นางอรุณี  ทะเบียนทอง"},
                                        {"sch_rtel", "080-000-0002"},
                                        {"sch_director1", "นางมาลินี  วิชาเลิศล้ำ"},
                                        {"sch_dtel1", "080-000-0003"},
                                        {"sch_engname", "Thung Dok Khun Witthaya"},
                                        {"sch_engtumbol", "Thung Dok Khun"},
                                        {"sch_engamphur", "Mueang Than Thong"},
                                        {"sch_engprovince", "Than Thong"},
                                        {"sch_engdirector", "Mr. Somkiat Panyaphithak"},
                                        {"sch_engregister", "Mrs. Aruni Thabianthong"}});
    writeTeachers(writer);
}

void writePupil(Writer& writer, const Pupil& pupil, const FieldCipher& cipher, const RecordOptions& options)
{
    const RecordKey key = options.key();
    const int number = pupil.id.toInt();
    // 102, the second pupil, is a multiple of 6 and so has no photo, like each sixth pupil after.
    const bool hasPhoto = options.photos && number <= kLastIdWithPhoto && number % 6 != 0;
    // Leaves out the fields that are stored enciphered; they join the row at the end.
    // kInactivePupil stands out by xStatus and kLeftPupil by Studstatus, so each tests one
    // condition alone.
    QVariantMap row{{"ID", pupil.id},
                    {"PREFIX", pupil.prefix},
                    {"EPREFIX", pupil.englishPrefix},
                    {"ROOM", pupil.room},
                    {"ORDINAL", pupil.ordinal},
                    {"SEX", pupil.isBoy ? 1 : 2},
                    {"Mobile", pupil.mobile},
                    {"StudImage", hasPhoto ? portrait(pupil.isBoy ? Sitter::Boy : Sitter::Girl, number) : QVariant()},
                    {"xLevel", key.level},
                    {"xYearth", key.yearth},
                    {"xEDBE", key.schoolYear},
                    {"xStatus", pupil.id == kInactivePupil ? "0" : "1"},
                    {"Studstatus", pupil.id == kLeftPupil ? "2" : "1"}};

    // The year is not added here, so the parents' first names stay the same from year to year
    // while the surname follows the pupil's. Number 101 gives 108, which is place 13 of the boys'
    // names and place 6 of the girls'.
    const QString father = QString("นาย") + nameAt(kBoys, number + 7).thai + ' ' + pupil.lastName;
    const QString mother = QString("นาง") + nameAt(kGirls, number + 7).thai + ' ' + pupil.lastName;
    // The PIN is eight fixed digits and the five of the ID, 13 in all. A_Name repeats the mother's
    // name.
    const std::pair<QString, QString> enciphered[] = {
        {"FIRSTNAME", pupil.firstName},
        {"LASTNAME", pupil.lastName},
        {"NAMEX", pupil.fullName()},
        {"EFIRSTNAME", pupil.englishFirstName},
        {"ELASTNAME", pupil.englishLastName},
        {"EnglishNAME", pupil.englishFirstName + ' ' + pupil.englishLastName},
        {"PIN", "09900000" + pupil.id},
        {"F_Name", father},
        {"M_Name", mother},
        {"A_Name", mother},
    };
    // The width belongs to the field, so one text may be stored in different forms in two fields,
    // and reading a value back takes the width of the same field. A value that fits its width goes
    // in unciphered.
    for (const auto& [field, plain] : enciphered)
        row[field] = MyEncrypt(plain, cipher.width(field));
    writer.insert("STUDENTS", row);
}

} // namespace quillery::sample
