/*
 * Finds the archive entries behind one named sheet by following relationships: the archive's own
 * list leads to the workbook part, the sheet's name in that part gives an id, and the workbook's
 * list turns the id into the sheet's part. Before a save, `requestRecalculation` rewrites the
 * parts that mention the calculation chain or the calculation settings, token by token, and leaves
 * the rest of the archive alone.
 */
#include "platform/spreadsheet/workbook_parts.h"

#include "platform/spreadsheet/xml_part.h"

#include <QDir>

#include <algorithm>
#include <vector>

namespace quillery {

namespace {

constexpr size_t kMostRelationships = 10'000;

struct Relationship {
    QString id;
    QString kind;
    QString part;
};
using Relationships = std::vector<Relationship>;

QString folderOf(const QString& part)
{
    return part.left(part.lastIndexOf(u'/') + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". An empty `part` has an empty folder and
// gives "_rels/.rels".
QString relationshipsPartOf(const QString& part)
{
    const QString folder = folderOf(part);
    return folder + "_rels/" + part.mid(folder.size()) + ".rels";
}

/// Those of the archive itself when `part` is empty.
Result<Relationships> readRelationships(const ZipEntries& entries, const QString& part)
{
    const QString source = relationshipsPartOf(part);
    if (!entries.contains(source))
        return Error{"The file is not an XLSX workbook"};

    XmlPartReader xml(entries[source]);
    Relationships relationships;
    while (xml.find(u"Relationship")) {
        const QString target = xml.attribute(u"Target").toString();
        // A target that starts with a slash counts from the root of the archive, any other from
        // the folder of `part`: "worksheets/sheet1.xml" named by "xl/workbook.xml" becomes
        // "xl/worksheets/sheet1.xml".
        relationships.push_back({xml.attribute(u"Id").toString(), xml.attribute(u"Type").toString().section(u'/', -1),
                                 QDir::cleanPath(target.startsWith(u'/') ? target.mid(1) : folderOf(part) + target)});
        // Failing also ends the loop, since the next `find` returns false, and the status check
        // below passes the error on.
        if (relationships.size() > kMostRelationships)
            xml.fail("it has too many parts");
    }
    if (const Status read = xml.status(); !read)
        return read.error();
    return relationships;
}

// The first match wins. No match gives an empty string, which is how an optional part is reported
// as absent.
QString partWhere(const Relationships& relationships, QString Relationship::*field, const QString& value)
{
    const auto found = std::ranges::find(relationships, value, field);
    return found == relationships.end() ? QString() : found->part;
}

Result<QString> relationshipIdOf(const QByteArray& workbook, const QString& sheetName)
{
    XmlPartReader xml(workbook);
    while (xml.find(u"sheet")) {
        // The id attribute usually has a prefix, as in r:id, which `attribute` ignores; sheetId is
        // another name and does not match.
        if (xml.attribute(u"name").compare(sheetName, Qt::CaseInsensitive) == 0)
            return xml.attribute(u"id").toString();
    }
    if (const Status read = xml.status(); !read)
        return read.error();
    return Error{"The workbook has no sheet \"" + sheetName + '"'};
}

bool namesCalculationChain(const XmlPartReader& xml)
{
    return (xml.isStart(u"Relationship") && xml.attribute(u"Type").endsWith(u"/calcChain"))
           || (xml.isStart(u"Override") && xml.attribute(u"ContentType").endsWith(u".calcChain+xml"));
}

} // namespace

Result<WorkbookParts> findParts(const ZipEntries& entries, const QString& sheetName)
{
    const auto ofArchive = readRelationships(entries, {});
    if (!ofArchive)
        return ofArchive.error();
    const QString workbook = partWhere(*ofArchive, &Relationship::kind, "officeDocument");
    // A workbook entry that is not in the map reads as empty bytes, in which no sheet is found, so
    // this ends in an error too.
    const auto id = relationshipIdOf(entries[workbook], sheetName);
    if (!id)
        return id.error();
    const auto ofWorkbook = readRelationships(entries, workbook);
    if (!ofWorkbook)
        return ofWorkbook.error();
    return WorkbookParts{workbook, partWhere(*ofWorkbook, &Relationship::id, *id),
                         partWhere(*ofWorkbook, &Relationship::kind, "sharedStrings"),
                         partWhere(*ofWorkbook, &Relationship::kind, "calcChain")};
}

// Parts are replaced one after another, so a failure can leave `entries` half changed. Pass a copy
// that can be dropped, as `Worksheet::toBytes` does.
Status requestRecalculation(ZipEntries& entries, const WorkbookParts& parts)
{
    entries.remove(parts.calculationChain);
    // The last two parts mention the chain by name; a mention left behind would point at the entry
    // just removed.
    for (const QString& part : {parts.workbook, relationshipsPartOf(parts.workbook), QString("[Content_Types].xml")}) {
        XmlPartReader xml(entries.value(part));
        QString copy;
        while (xml.next()) {
            // `skip` stops at the end tag and `next` then moves past it, so neither tag reaches
            // the copy.
            if (namesCalculationChain(xml))
                xml.skip();
            else if (xml.isStart(u"calcPr"))
                xml.copyTo(copy, u"fullCalcOnLoad", u"1");
            else
                xml.copyTo(copy);
        }
        if (const Status read = xml.status(); !read)
            return read;
        entries[part] = xmlPart(copy);
    }
    return done;
}

} // namespace quillery
