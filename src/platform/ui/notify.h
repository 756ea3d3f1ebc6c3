#pragma once
// Whether a setter tells the listeners: `slider.setValue(0.5f, Notify::No)`.

namespace vexo {

enum class Notify { No, Yes };

} // namespace vexo
