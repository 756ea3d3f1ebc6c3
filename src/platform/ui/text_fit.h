#pragma once
// The size a text is drawn at. A text that may shrink (its minFontSize set) takes the
// largest size from its own down to that floor at which its words fit its box; the
// painter and the layout audit both ask here, so what the audit passes is what shows.
#include <functional>

namespace vexo {

class Text;

// `fits(size)` tells whether the text fits its box at `size` canvas units.
int fittedFontSize(const Text& text, const std::function<bool(int size)>& fits);

} // namespace vexo
