/*
 * Tries sizes downwards one unit at a time, so the first that fits is the largest.
 */
#include "platform/ui/text_fit.h"

#include "platform/ui/text.h"

namespace vexo {

int fittedFontSize(const Text& text, const std::function<bool(int size)>& fits) {
    if (text.minFontSize <= 0 || text.minFontSize >= text.fontSize)
        return text.fontSize;
    for (int size = text.fontSize; size > text.minFontSize; --size)
        if (fits(size))
            return size;
    // The floor is returned without asking fits().
    return text.minFontSize;
}

} // namespace vexo
