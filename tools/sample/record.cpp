/*
 * Builds a complete subject record as one database file, named after the record's key. Tables come
 * first because the other steps insert into them; each pupil's own row is then followed by the
 * enrolment.
 */
#include "sample/record.h"

#include "platform/files.h"
#include "sample/enrolments.h"
#include "sample/lookups.h"
#include "sample/people.h"
#include "sample/questionnaires.h"
#include "sample/schema.h"
#include "sample/subject.h"

namespace quillery::sample {

QString nameStem(const RecordKey& key)
{
    // Code A1, level 2, yearth 1, school year 2560, term 1 and teacher 101 give "A1#212560#1#101".
    return key.code + '#' + key.level + key.yearth + key.schoolYear + '#' + key.term + '#' + key.teacher;
}

Result<QString> makeRecord(const QString& folder, const FieldCipher& cipher, const RecordOptions& options)
{
    const QString path = pathIn(folder, {nameStem(options.key()) + ".accdb"});
    const Status made = Writer::create(path, [&](Writer& writer) {
        createTables(writer);
        writeLookups(writer);
        writeQuestionnaires(writer);
        writeSchool(writer);
        writeSubject(writer, options);
        for (const Pupil& pupil : pupilsOf(options)) {
            writePupil(writer, pupil, cipher, options);
            writeEnrolment(writer, pupil, options);
        }
    });
    if (!made)
        return made.error();
    return path;
}

} // namespace quillery::sample
