#pragma once

#include "sample/options.h"

namespace quillery::sample {

struct TextFile {
    QString name;
    QStringList lines;
};

/// What the program reads from its own folder: the period times and absences to import.
QList<TextFile> programTextFiles(const RecordOptions& options);

/// What it reads from the record's folder: the advisors, marks to load, and scanned tests and questionnaires.
QList<TextFile> recordTextFiles(const RecordOptions& options);

} // namespace quillery::sample
