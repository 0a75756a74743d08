#pragma once

#include "platform/table.h"

namespace quillery::subject_register {

/// Who the subject is and how it is classified. The register shows this and never changes it.
struct Identity {
    QString Code;
    QString SubjCode;
    QString Titles;
    QString Types;
    std::optional<double> Credits = 0;
    std::optional<int> gOrder = 0;
    QString xContent;
    QString xContent2;
    QString sLevel;  ///< The education level: "1" primary, "2" lower and "3" upper secondary.
    QString sYearth; ///< The year within that level; "0" is all of it.
    QString xTerm;
    QString Curriculum;
};

/// Of the first row; blank when there is none.
Identity identityOf(const Table& subjects);

/// One entry of a drop-down list.
struct Choice {
    QString code;
    QString name;
};

using Choices = std::vector<Choice>;

/// What the codes of an identity are called.
struct Lookups {
    Choices types;
    Choices levels;
    Choices years;
    Choices terms;
    Choices areas;
    Choices subAreas; ///< Of the subject's own area.
};

/// The years in which a subject of the school level `vLevel` may be offered.
Choices yearChoices(const QString& vLevel);

QStringList characteristicCaptions();
/// The captions of the five literacy items from the level's rows of `TabLiterature`. One without a row has only its
/// number.
QStringList literacyCaptions(const Table& items);

} // namespace quillery::subject_register
