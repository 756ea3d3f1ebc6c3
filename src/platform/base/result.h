#pragma once
// The one shape of an outcome that may fail with a reason: a value, or a message saying why
// there is none. I/O and outside input return it and the caller must look at it.
//
//   Result<int> parsePort(std::string_view text) {
//       if (...) return Failure{"not a port: " + std::string(text)};
//       return port;
//   }
//   Status save();                // Result<void>: nothing to hand back but the reason
//   if (auto r = parsePort(t); !r) log(r.error());
//
// A failure still holds a value, T{}, so code that reads on with a safe value may do so.
#include <cassert>
#include <string>
#include <type_traits>
#include <utility>

namespace vexo {

// Why something failed; converts into any Result.
struct Failure {
    std::string message;
    int code = 0; // a cause a caller may act on (SQLite's result code, say); 0 when none
};

template <class T>
class [[nodiscard]] Result {
    static_assert(std::is_default_constructible_v<T>, "a failed Result holds T{}");

public:
    Result() = default;
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.message)), m_code(failure.code), m_ok(false) {}

    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(std::string message) { return Failure{std::move(message)}; }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    // Why it failed; empty on success.
    const std::string& error() const { return m_error; }
    // The failure's code; 0 on success or when it gave none.
    int code() const { return m_code; }

    // The value; T{} after a failure.
    const T& value() const& { return m_value; }
    T& value() & { return m_value; }
    T&& value() && { return std::move(m_value); }
    const T& operator*() const& { return m_value; }
    const T* operator->() const { return &m_value; }
    T valueOr(T fallback) const& { return m_ok ? m_value : std::move(fallback); }

private:
    T m_value{};
    std::string m_error;
    int m_code = 0;
    bool m_ok = true;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : m_error(std::move(failure.message)), m_code(failure.code), m_ok(false) {}

    static Result success() { return {}; }
    static Result failure(std::string message) { return Failure{std::move(message)}; }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const std::string& error() const { return m_error; }
    // The failure's code; 0 on success or when it gave none.
    int code() const { return m_code; }

private:
    std::string m_error;
    int m_code = 0;
    bool m_ok = true;
};

using Status = Result<void>;

} // namespace vexo
