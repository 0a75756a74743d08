/*
 * Turns a choice of print into a `ListPrint` and hands it to `printList`. The units or term
 * builder sets layout, scope and header; `printPartList` then adds the teacher setting and, for
 * the English form, the translation and messages, which must come after the builder because it
 * makes the list afresh.
 */
#include "marks/part_prints.h"

#include "marks/mark_lists.h"
#include "marks/messages.h"

namespace quillery::marks {

namespace {

using enum PartList;

// Relies on the order of `PartList`: the lists of one part must stay ahead of `AllByRoom`.
bool isOfOnePart(PartList which)
{
    return which < AllByRoom;
}

bool isByRoom(PartList which)
{
    return which == PartByRoom || which == AllByRoom;
}

/// "PRETEST", or `unitWord` and the unit's number, or `unitWord` alone.
QString unitName(const Part* part, const QString& unitWord)
{
    // With "Unit " as the word, unit "03" gives "Unit 03" and no part gives "Unit " alone.
    if (part && part->unitNumber.isEmpty())
        return part->column.toUpper();
    return unitWord + (part ? part->unitNumber : QString());
}

ListPrint unitsFormList(PartList which, const Part* part)
{
    constexpr const char* kLayouts[] = {"orv_markunit11", "orv_markunit12", "orv_markunit13", "orv_markunit21",
                                        "orv_markunit22"};
    // The part is dereferenced only for a list of one part, so null is fine for the others. The
    // layouts follow the enum: `PartByTeacher2` is 2 and takes `orv_markunit13`.
    ListPrint list = isOfOnePart(which) ? singlePartList(*part) : allUnitsList();
    list.layout = kLayouts[static_cast<int>(which)];
    list.pupils.everyTeacher = isByRoom(which);
    list.headerEnding = unitName(part, "หน่วยการเรียนที่ ");
    return list;
}

ListPrint termFormList(PartList which, const Part* part, const GradeTable& atabgrade)
{
    // Lists of one part share the units form's layouts and differ in the header, which takes the
    // part's chooser text.
    if (isOfOnePart(which)) {
        ListPrint list = unitsFormList(which, part);
        list.headerEnding = (which == PartByTeacher2 ? "หน่วยคะแนน  " : "หน่วยคะแนน ") + part->entry;
        return list;
    }
    ListPrint list = totalsDetailList(atabgrade);
    list.layout = which == AllByRoom ? "orv_markunit31" : "orv_markunit32";
    return list;
}

} // namespace

void printPartList(Form& form, const PartMarksVariant& variant, PartList which, const Part* part,
                   const GradeTable& atabgrade)
{
    // Of the English form's prints, only the first speaks English when it fails.
    const bool englishMessages = variant.english && which == PartByRoom;
    // The builders dereference the part for these lists, so a missing choice has to end here.
    if (isOfOnePart(which) && !part) {
        form.tell(englishMessages ? messages::english::noPartChosen : messages::noPartChosen);
        return;
    }

    ListPrint list = variant.parts == PartMarksVariant::Parts::Units ? unitsFormList(which, part)
                                                                     : termFormList(which, part, atabgrade);
    list.withTeacher = !isByRoom(which);
    if (variant.english)
        list = inEnglish(list, form.session(), unitName(part, which == PartByRoom ? "Unit NO." : "Unit "));
    if (englishMessages) {
        namespace english = messages::english;
        list.messages = {english::subjectsTableFail, english::noSubjectRecord, english::transcriptsFail,
                         english::noTranscriptRecord};
    }
    printList(form, list);
}

} // namespace quillery::marks
