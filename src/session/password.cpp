/*
 * Chooses the password that a teacher has to give and compares it with what was typed.
 */
#include "session/password.h"

#include "foundation/text.h"

namespace quillery::session {

QString expectedPassword(const RecordTeacher& teacher, const QString& defaultPassword)
{
    if (!xEmpty(teacher.password))
        return teacher.password;
    // The slashes are dropped for this test alone: a birthday of "//" counts as missing, while a
    // real one is returned with its slashes.
    if (!xEmpty(QString(teacher.birthday).remove('/')))
        return teacher.birthday;
    return defaultPassword;
}

bool passwordMatches(const QString& typed, const QString& expected)
{
    return !expected.isEmpty() && withoutTrailingBlanks(typed) == expected;
}

} // namespace quillery::session
