#pragma once
// The result of reading a value that may not convert. Conversion failures are the only
// errors the game data raises; they travel back as results to the code that asked for a
// file to be read, which must look at them.
#include <cassert>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace vexo {

struct ConversionError {
    std::string message;
};

template <class T>
class [[nodiscard]] Converted {
public:
    Converted(T value) : m_result(std::in_place_index<0>, std::move(value)) {}
    Converted(ConversionError error) : m_result(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_result.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        assert(ok());
        return std::get<0>(m_result);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(m_result));
    }
    const ConversionError& error() const {
        assert(!ok());
        return std::get<1>(m_result);
    }

private:
    std::variant<T, ConversionError> m_result;
};

// The outcome of a step that yields nothing but may fail.
class [[nodiscard]] ReadStatus {
public:
    ReadStatus() = default;
    ReadStatus(ConversionError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    const ConversionError& error() const {
        assert(!ok());
        return *m_error;
    }

private:
    std::optional<ConversionError> m_error;
};

} // namespace vexo
