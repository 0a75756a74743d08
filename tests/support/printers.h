/*
 * Gives GoogleTest readable text for Qt strings, variants and messages, and lets a QString be
 * streamed into a failure message.
 */
#pragma once

#include "platform/message.h"

#include <QDebug>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// How GoogleTest shows these types when an expectation fails.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value);
}

namespace quillery {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// `Message`.
inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.title << "] " << message.text;
}

} // namespace quillery
