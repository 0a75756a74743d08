/*
 * Starts a run from the installation's settings and gathers the key of the current record. `start`
 * hands back the first error it meets, before any session exists.
 */
#include "foundation/session.h"

#include "foundation/dates.h"
#include "foundation/text.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace quillery {

namespace {

/// The school year begins in May.
QString schoolYearOf(QDate date)
{
    // January to April belong to the year that began the May before: April 2024 gives the same
    // year as May 2023.
    return QString::number(date.year() + kBuddhistEraOffset - (date.month() < 5 ? 1 : 0));
}

} // namespace

Result<std::unique_ptr<Session>> Session::start(const QString& programFolder)
{
    auto settings = IniFile::read(pathIn(programFolder, {"installation.ini"}));
    if (!settings)
        return settings.error();
    auto cipher = FieldCipher::fromSettings(*settings);
    if (!cipher)
        return cipher.error();

    auto session = std::make_unique<Session>();
    session->settings = std::move(*settings);
    session->cipher = std::move(*cipher);
    session->EDBE = schoolYearOf(now().date());
    session->ProgPath = programFolder;
    session->DataPath = programFolder;
    // Needs `EDBE` from above. `vTerm` still has its default, so the path ends in "_1".
    session->QL_Path = pathIn(programFolder, {"Quillery" + session->EDBE + '_' + session->vTerm});
    return session;
}

RecordKey Session::key() const
{
    // Filled by position, so the order must follow the members of `RecordKey`.
    return {xTrim(QL_Code), xTrim(QL_TeacCode), vLevel, vYearth, EDBE, vTerm};
}

} // namespace quillery
