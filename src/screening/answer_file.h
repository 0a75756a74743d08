#pragma once

#include <QStringList>

// What a scanner writes for questionnaires: a line for each, with the pupil's ID and then the answers in fixed columns.
namespace quillery::screening {

struct AnswerLine {
    QString id;
    QString answers;

    /// The answer at `position`, from 0: a digit up to 5. Any other mark, and none, is 0.
    int answer(int position) const;
};

/// The lines whose ID is one of `knownIds` or the beginning of one, in the order of the file.
QList<AnswerLine> parseAnswerLines(QStringList lines, const QStringList& knownIds);

} // namespace quillery::screening
