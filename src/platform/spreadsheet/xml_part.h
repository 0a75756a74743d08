#pragma once

#include "platform/result.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

namespace quillery {

/// Walks one XML part of a workbook that may come from anywhere. Names are matched without their prefixes, which
/// differ from writer to writer. After the first fault every walk ends, and `status` tells why.
class XmlPartReader {
public:
    explicit XmlPartReader(const QByteArray& part);

    /// Moves to the next tag or text; false at the end.
    bool next();
    /// Moves to the next start tag of this name, at any depth.
    bool find(QStringView name);
    /// Moves to the next start tag directly inside the element that was opened at `parentDepth`.
    bool nextChild(int parentDepth);
    /// From a start tag to its end tag, returning the text between them.
    QString takeText();
    /// From a start tag to its end tag.
    void skip() { takeText(); }

    bool isStart(QStringView name) const { return m_startedName == name; }
    /// The number of open elements, the one that has just started included.
    int depth() const { return m_depth; }
    /// That of the current start tag, with its colon; empty when it has none.
    QString prefix() const;
    /// Valid until the reader moves; empty when the tag has no such attribute.
    QStringView attribute(QStringView name) const;

    /// Appends the current tag or text to `xml`.
    void copyTo(QString& xml) const;
    /// Appends the current start tag with one attribute set, or left out when `value` is empty.
    void copyTo(QString& xml, QStringView name, QStringView value) const;

    void fail(const QString& reason);
    Status status() const;

private:
    QXmlStreamReader m_reader;
    QXmlStreamAttributes m_attributes;
    QStringView m_startedName; ///< Empty unless the reader stands at a start tag.
    int m_depth = 0;
};

/// The bytes of a part with this root element.
QByteArray xmlPart(const QString& root);

} // namespace quillery
