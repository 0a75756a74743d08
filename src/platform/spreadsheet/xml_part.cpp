/*
 * Walks XML token by token and can write the current token back, so that callers copy a part while
 * changing single tags. The constructor decodes and checks the whole text before the parser gets
 * any of it. Movement goes through `next`, which keeps the depth, name and attributes that the
 * other methods look at. A fault makes `next` return false just as the end does, so ask `status`
 * after a walk before trusting its result.
 */
#include "platform/spreadsheet/xml_part.h"

#include <QStringDecoder>

#include <algorithm>

namespace quillery {

namespace {

constexpr int kMostDepth = 64;
constexpr int kMostQuotesInTag = 2000;

// "x:sheet" gives "sheet". The result is a view into the text of `name` and must not outlive it.
QStringView withoutPrefix(QStringView name)
{
    const auto colon = std::ranges::find(name, u':');
    return colon == name.end() ? name : QStringView(colon + 1, name.end());
}

/// The parser compares every attribute of a tag with every other, so an endless tag would hang it.
bool hasEndlessTag(QStringView xml)
{
    // Both kinds of quote count, also those in text after the tag, until the next "<" starts
    // afresh. The 2001st is refused, which leaves room for 1000 attributes.
    int quotes = 0;
    for (const QChar character : xml) {
        if (character == u'<')
            quotes = 0;
        else if ((character == u'"' || character == u'\'') && ++quotes > kMostQuotesInTag)
            return true;
    }
    return false;
}

// The parser hands values out decoded, so they are escaped again before going back between quotes.
void appendAttribute(QString& xml, QStringView name, QStringView value)
{
    // A line break in an attribute would be read back as a blank.
    const QString escaped = value.toString().toHtmlEscaped().replace(u'\n', "&#10;");
    xml.append(u' ').append(name).append(u"=\"").append(escaped).append(u'"');
}

} // namespace

XmlPartReader::XmlPartReader(const QByteArray& part)
{
    // A byte order mark decides the encoding, otherwise UTF-8 is assumed. The checks below and the
    // parser then see the same decoded text.
    QStringDecoder decoder(QStringConverter::encodingForData(part).value_or(QStringConverter::Utf8));
    const QString xml = decoder(part);
    // Namespace declarations now arrive as ordinary attributes, so `copyTo` keeps them; otherwise
    // they would be reported apart and lost.
    m_reader.setNamespaceProcessing(false);
    // No workbook has a document type, and without one there are no entities to expand.
    if (xml.contains(u"<!DOCTYPE"))
        fail("it declares a document type");
    else if (decoder.hasError() || hasEndlessTag(xml))
        fail("a part of it is not readable XML");
    else
        m_reader.addData(xml);
}

bool XmlPartReader::next()
{
    if (m_reader.hasError() || m_reader.atEnd())
        return false;
    m_attributes = {}; // Let go first, or the parser has to copy its buffers.
    m_reader.readNext();
    m_startedName = {};
    // A start tag counts its own element in the depth, an end tag no longer does. `nextChild` and
    // `takeText` rely on this to notice where an element closes.
    if (m_reader.isStartElement()) {
        m_startedName = withoutPrefix(m_reader.qualifiedName());
        m_attributes = m_reader.attributes();
        if (++m_depth > kMostDepth)
            fail("its elements are nested too deeply");
    } else if (m_reader.isEndElement()) {
        --m_depth;
    }
    return !m_reader.atEnd();
}

bool XmlPartReader::find(QStringView name)
{
    while (next()) {
        if (isStart(name))
            return true;
    }
    return false;
}

bool XmlPartReader::nextChild(int parentDepth)
{
    // For a parent at depth 2, children start at depth 3 and deeper tags are passed over. The
    // parent's end tag brings the depth to 1 and ends the walk.
    while (next() && m_depth >= parentDepth) {
        if (m_reader.isStartElement() && m_depth == parentDepth + 1)
            return true;
    }
    return false;
}

QString XmlPartReader::takeText()
{
    QString text;
    // Text inside nested elements is joined in as well. The loop stops at the end tag, where the
    // depth first falls below that of the start tag.
    for (const int depth = m_depth; next() && m_depth >= depth;) {
        if (m_reader.isCharacters())
            text += m_reader.text();
    }
    return text;
}

QString XmlPartReader::prefix() const
{
    // "x:row" less the three characters of "row" leaves "x:".
    return m_reader.qualifiedName().chopped(m_startedName.size()).toString();
}

QStringView XmlPartReader::attribute(QStringView name) const
{
    for (const QXmlStreamAttribute& attribute : m_attributes) {
        if (withoutPrefix(attribute.qualifiedName()) == name)
            return attribute.value();
    }
    return {};
}

// Other tokens, such as comments and the XML declaration, write nothing; `xmlPart` supplies a new
// declaration.
void XmlPartReader::copyTo(QString& xml) const
{
    if (m_reader.isStartElement())
        copyTo(xml, {}, {});
    else if (m_reader.isEndElement())
        xml.append(u"</").append(m_reader.qualifiedName()).append(u'>');
    else if (m_reader.isCharacters())
        xml += m_reader.text().toString().toHtmlEscaped();
}

void XmlPartReader::copyTo(QString& xml, QStringView name, QStringView value) const
{
    xml.append(u'<').append(m_reader.qualifiedName());
    for (const QXmlStreamAttribute& attribute : m_attributes) {
        // Compared with its prefix, unlike in `attribute`. The old value is left out here and the
        // new one goes last, so the attribute appears once.
        if (attribute.qualifiedName() != name)
            appendAttribute(xml, attribute.qualifiedName(), attribute.value());
    }
    if (!value.isEmpty())
        appendAttribute(xml, name, value);
    xml += u'>';
}

void XmlPartReader::fail(const QString& reason)
{
    // The first reason is kept, as later ones may only follow from it.
    if (!m_reader.hasError())
        m_reader.raiseError(reason);
}

Status XmlPartReader::status() const
{
    if (m_reader.hasError())
        return Error{"The workbook cannot be read (" + m_reader.errorString() + ")"};
    return done;
}

QByteArray xmlPart(const QString& root)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + root.toUtf8();
}

} // namespace quillery
