#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace fenlock {

/// Why something failed, as a sentence fit for the system log or an alert.
struct Error {
    QString message;
};

/// A value, or the reason why there is none. `Result<>` is plain success or failure.
template <class T = void>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }

    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    T valueOr(T fallback) const { return *this ? **this : std::move(fallback); }
    const Error& error() const { return std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return !error_; }
    const Error& error() const { return error_.value(); }

private:
    std::optional<Error> error_;
};

/// "<what>: <the text of errno>".
Error systemError(const QString& what);

} // namespace fenlock
