#pragma once

#include <QStringList>

#include <optional>
#include <type_traits>

namespace quillery {

enum class Icon { None, Stop, Question, Warning, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore, TimedOut };

/// `pattern` with %1 to %9 replaced by `values`, in one pass: a "%2" inside a value stays as it is.
QString substituted(const QString& pattern, const QStringList& values);

/// One message box. Each folder keeps its own in a table named `messages.h`.
struct Message {
    QString text;
    QString title;
    Icon icon = Icon::Stop;
    int timeoutMs = 0; ///< 0: the box waits for an answer.
    Buttons buttons = Buttons::Ok;
    std::optional<Answer> defaultButton; ///< Empty: the first.

    /// This message with %1 to %9, in text and title alike, replaced by texts or whole numbers.
    template <typename... Values>
    Message with(const Values&... values) const
    {
        const QStringList texts{asText(values)...};
        Message filled = *this;
        filled.text = substituted(text, texts);
        filled.title = substituted(title, texts);
        return filled;
    }

    bool operator==(const Message&) const = default;

private:
    template <typename Value>
    static QString asText(const Value& value)
    {
        if constexpr (std::is_integral_v<Value>)
            return QString::number(value);
        else
            return QString(value);
    }
};

} // namespace quillery
