/*
 * Keeps the settings of the register's generations in one table, from which a form is looked up by
 * name.
 */
#include "subject_register/variants.h"

#include "foundation/variants.h"
#include "task_form/task_form.h"

namespace quillery::subject_register {

const RegisterVariant& registerVariant(const QString& name)
{
    using enum Page;
    constexpr std::array kTabs{Subject, Scheme, UnitSubParts, PartSubParts, Maxima, Descriptions};
    // Differs from `kTabs` only in that `Maxima` comes before `PartSubParts`.
    constexpr std::array kOldestTabs{Subject, Scheme, UnitSubParts, Maxima, PartSubParts, Descriptions};
    // Static, so that a reference into it outlives the call. Entries that leave out the last field
    // get `Page::Scheme`.
    static const RegisterVariant variants[] = {
        {"ledra3_curriculumn", "รายละเอียดวิชาจาก Quillery III", kCurrentLook.background, QRect({}, kCurrentLook.size),
         kTabs},
        {"ledra2_curriculumn", "รายละเอียดวิชาจาก Quillery II", kEarlierLook.background, QRect({}, kEarlierLook.size),
         kTabs},
        {"ledra_curriculumn", "รายละเอียดวิชาจาก Quillery", kEarlierLook.background, QRect(3, 3, 894, 679), kOldestTabs,
         Maxima},
    };
    return variantNamed(variants, name);
}

} // namespace quillery::subject_register
