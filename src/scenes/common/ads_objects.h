#pragma once
// The persistent ads objects: the ads manager and the mobile-ads adapter, together on one
// object. Safe to call on every scene load: a later copy removes itself before it starts.
#include "platform/engine/engine.h"

namespace vexo {

inline constexpr const char* kAdsObjectName = "VexoAdsManager";

void createAdsObjects(Engine& engine);

} // namespace vexo
