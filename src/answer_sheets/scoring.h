#pragma once

#include "answer_sheets/answer_file.h"

#include <vector>

namespace quillery::answer_sheets {

inline constexpr int kOptionCount = 5;

/// The share of the pupils in each of the upper and the lower group. The numbers are stored.
enum class GroupType { Percent27 = 1, Percent33 = 2, Percent50 = 3 };
int percentOf(GroupType type);

/// A multiple-choice test as the teacher has set it up.
struct TestSettings {
    QString name;
    int itemCount = 0;
    int fullMark = 0;
    AnswerColumns columns;
    QString key;
    ChoiceType choiceType = ChoiceType::Digits;
    int choiceCount = kOptionCount;
    GroupType groupType = GroupType::Percent27;
};

/// The numbers are stored.
enum class Group { Neither = 0, Lower = 1, Upper = 2 };

/// A scored row of the answer file (`CsAns`).
struct Sheet {
    int number = 0;
    QString id;
    QString answers;
    int mark = 0;
    int rank = 0;
    Group group = Group::Neither;
};

/// A character for each item, in upper case; a blank where the key has none.
QString itemKeys(const TestSettings& test);
/// "0" and "X" give the item to nobody.
bool isVoid(QChar key);
/// "9" and "Y" give it to everybody.
bool isFree(QChar key);

/// Scores every row, in file order. The test must have at least one item.
std::vector<Sheet> scoreRows(const QStringList& rows, const TestSettings& test);

} // namespace quillery::answer_sheets
