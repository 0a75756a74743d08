#pragma once

#include <QString>

namespace quillery {
class Form;
}

// Each asks for rooms first, and shows what is stored, never what is typed and unsaved.
namespace quillery::screening {

void printSdqList(Form& form, const QString& layout);
/// The counts are those of each pupil's last save: `time` only labels the page.
void printSdqTally(Form& form, int time);
/// Writes "SDQ.XLS" into the program folder.
void exportSdq(Form& form);

} // namespace quillery::screening
