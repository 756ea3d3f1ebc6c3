#pragma once
// A bar whose fill other code sets directly, e.g. while a stage scene finishes loading.
#include "platform/engine/component.h"
#include "platform/ui/image.h"

namespace vexo {

class LoadingBar : public Component {
public:
    LoadingBar() { field("bar", bar); }
    Ref<Image> bar;

    void setAmount(float val) {
        if (bar)
            bar->setFillAmount(val);
    }
};

} // namespace vexo
