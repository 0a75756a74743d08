#pragma once

#include <QString>

class QWidget;

// The pages that split a full mark over up to five occasions. Beside them stands the whole as it is set elsewhere,
// which is not their sum.
namespace quillery::subject_register {

class SubjectDraft;

QWidget* makeUnitSubPartsPage(SubjectDraft& draft);

/// For the characteristics, the literacy items, the parts of the result and the tests. `vYearth` is the record's year.
QWidget* makePartSubPartsPage(SubjectDraft& draft, const QString& vYearth);

} // namespace quillery::subject_register
