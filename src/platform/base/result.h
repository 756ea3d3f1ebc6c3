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
//   Result<Config> load() {
//       VEXO_TRY_ASSIGN(std::string text, readFile(path)); // returns readFile's failure
//       VEXO_TRY(checkVersion(text));                       // the same for a Status
//       return parse(text);
//   }
//
// A failure holds no value: reading one is a programmer's error, caught by an assert.
// Where a safe value stands in for a failed one, say so with valueOr.
#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace vexo {

// Why something failed; converts into any Result.
struct Failure {
    std::string message;
    int code = 0; // a cause a caller may act on (SQLite's result code, say); 0 when none
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.message)), m_code(failure.code) {}

    static Result success(T value) { return Result(std::move(value)); }
    static Result failure(std::string message) { return Failure{std::move(message)}; }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Why it failed; empty on success.
    const std::string& error() const { return m_error; }
    // The failure's code; 0 on success or when it gave none.
    int code() const { return m_code; }
    // The failure, to hand on to a caller of another Result type.
    Failure asFailure() const { return Failure{m_error, m_code}; }

    const T& value() const& {
        assert(ok() && "the value of a failed Result");
        return *m_value;
    }
    T& value() & {
        assert(ok() && "the value of a failed Result");
        return *m_value;
    }
    T&& value() && {
        assert(ok() && "the value of a failed Result");
        return std::move(*m_value);
    }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    T valueOr(T fallback) const& { return ok() ? *m_value : std::move(fallback); }

private:
    std::optional<T> m_value;
    std::string m_error;
    int m_code = 0;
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
    Failure asFailure() const { return Failure{m_error, m_code}; }

private:
    std::string m_error;
    int m_code = 0;
    bool m_ok = true;
};

using Status = Result<void>;

} // namespace vexo

// Returns the failure of `expr` (a Result or a Status) from the enclosing function, which
// returns a Result of any type.
#define VEXO_TRY(expr)                                                                             \
    do {                                                                                           \
        if (auto&& vexo_try_result = (expr); !vexo_try_result)                                     \
            return vexo_try_result.asFailure();                                                    \
    } while (false)

// Declares `decl` with the value of `expr`, or returns its failure from the enclosing function.
#define VEXO_TRY_ASSIGN(decl, expr) VEXO_TRY_ASSIGN_AT(VEXO_TRY_JOIN(vexo_try_, __LINE__), decl, expr)
#define VEXO_TRY_ASSIGN_AT(tmp, decl, expr)                                                        \
    auto tmp = (expr);                                                                             \
    if (!tmp)                                                                                      \
        return tmp.asFailure();                                                                    \
    decl = std::move(tmp).value()
#define VEXO_TRY_JOIN(a, b) VEXO_TRY_JOIN_AGAIN(a, b)
#define VEXO_TRY_JOIN_AGAIN(a, b) a##b
