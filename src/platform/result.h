#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace quillery {

/// Why something could not be done.
struct Error {
    QString text;
    int number = 0;    ///< The database driver's own error number, when it gave one.
    QString statement; ///< The statement that failed, when one did. It holds no values: those are bound.
};

/// A value, or the error that stands in its place. Reading the value of a failed result throws.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_outcome(std::move(value)) {}
    Result(Error error) : m_outcome(std::move(error)) {}

    explicit operator bool() const { return m_outcome.index() == 0; }

    T& operator*() & { return std::get<0>(m_outcome); }
    const T& operator*() const& { return std::get<0>(m_outcome); }
    T operator*() && { return std::get<0>(std::move(m_outcome)); }
    T* operator->() { return &std::get<0>(m_outcome); }
    const T* operator->() const { return &std::get<0>(m_outcome); }

    const Error& error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, Error> m_outcome;
};

/// The result of work that yields nothing: `return done;` or an `Error`.
using Status = Result<std::monostate>;
inline constexpr std::monostate done;

} // namespace quillery
