#pragma once

namespace quillery {
class Form;
}
class QString;

namespace quillery::attendance {

/// Previews the stored hours of the teacher's pupils, beside the periods and dates of their absence records.
void printHoursList(Form& form, const QString& layout);

} // namespace quillery::attendance
