#pragma once

#include "foundation/field_cipher.h"
#include "platform/database.h"
#include "platform/ini_file.h"

#include <functional>

namespace quillery {

/// What picks this teacher's enrolments out of a subject record.
struct RecordKey {
    QString code;
    QString teacher;
    QString level;
    QString yearth;
    QString schoolYear;
    QString term;
};

/// The state of one run of the program. There is one, and every form is handed it.
struct Session {
    /// Reads "installation.ini" of `programFolder` and gives every other member its default.
    static Result<std::unique_ptr<Session>> start(const QString& programFolder);

    IniFile settings;
    FieldCipher cipher;
    Connections connections;
    /// How a record file is reached. Tests put their own here to run on an ODBC driver other than that of Access.
    std::function<Result<std::unique_ptr<Connection>>(const QString& path, const QString& connectionText)> connector =
        &Connection::openFile;
    /// Set by `OnShutdown`: whatever is still running must open nothing more.
    bool isShutDown = false;

    /// The running task's connection. Outside a task it is a closed one, whose statements fail.
    Connection& connection() { return connections[nConnHandle]; }
    RecordKey key() const;

    // Which class and term the record is about.
    QString vLevel = "3";
    QString vYearth = "1";
    QString vTerm = "1";
    QString EDBE; ///< The school year, Buddhist era.
    QString CurriculumBE = "2551";
    QString vCurriculum = vLevel + '-' + CurriculumBE; ///< Never follows the record's level.
    QString dID = "00000";                             ///< The current pupil.
    QString nLanguage = "0";                           ///< "1" Thai, "2" English.
    QString vYearth123;                                ///< The year within the level; set for screening.
    QString vScript123;

    // The subject record file.
    QString QL_FullName = "?";
    QString QL_Path;
    QString QL_File;
    QString QL_Code;
    QString QL_TeacCode;
    QString QL_TeacName;
    QString QL_Title;
    QString QL_Footer;
    QString QL_StartFile = "Quillery2551.Txt";
    int QL_Handle = 0;
    bool QL_PassTask = false;
    QString mainScreenFile; ///< The path that the main screen shows. Tasks run on no other.

    int nConnHandle = 0;
    QString sDriver = "{Microsoft Access Driver (*.mdb, *.accdb)}";
    QString LoginID = "Admin";

    // The school.
    QString School_Code = "1234567890";
    QString School_Code44;
    QString School_Name;
    QString School_Tumbol;
    QString School_Amphur;
    QString School_Province;
    QString School_PostalCode;
    QString School_Phone;
    QString School_Register;
    QString School_Director;
    QString School_Position = "ผู้อำนวยการ";
    QString School_Area = "000";
    QString EngLishHeader;

    // The program and its folders.
    QString ProgName = "Quillerys";
    QString LedraProgName = "Quillerys";
    QString Versions = "2024";
    QString Compile_Date = "01/03/2567";
    QString Drivers = "Access 2007";
    QString ProgPath;
    QString DataPath;

    /// The footer line of reports. A print that wants another passes it in its own `Report`, like its headers.
    QString Report_From = "รายงานจาก : " + ProgName;
};

} // namespace quillery
