#pragma once
// A short notice that floats up from the pointer ("Video Not Available !!!"): a copy of a
// floating-text template, under the object that shows it, at the pointer, in its plane.
#include <string>
#include <string_view>

namespace vexo {

class Component;
class GameObject;

// Nothing (nullptr) when the template is missing.
GameObject* showFloatingNotice(Component& owner, std::string_view templateName, const std::string& text);

} // namespace vexo
