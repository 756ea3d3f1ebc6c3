#pragma once
// An input that holds several documents, read one after another through the same reader as
// the game reads its files: its parser and buffers carry over from each to the next. The
// documents are separated by the record separator byte (0x1E), as in a JSON text sequence;
// an input without one is a single document.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexo::fuzz {

inline constexpr char kDocumentSeparator = '\x1e';
// More documents add little that two or three do not, and cost the fuzzer's speed.
inline constexpr int kMaxDocuments = 8;

template <class Visit>
void forEachDocument(const uint8_t* data, size_t size, Visit&& visit) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (int read = 0; read < kMaxDocuments; ++read) {
        const size_t end = rest.find(kDocumentSeparator);
        visit(rest.substr(0, end));
        if (end == std::string_view::npos)
            return;
        rest.remove_prefix(end + 1);
    }
}

} // namespace vexo::fuzz
