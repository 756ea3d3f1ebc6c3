#pragma once
// The 3-2-1-"FIGHT" countdown on the "CounterPanel" menu. Its first showing starts the
// count; 0.8 s after "FIGHT" it starts the stage and closes its menu.
#include "platform/engine/component.h"
#include "platform/base/math.h"

namespace vexo {

class Text;

class CounterTextController : public Component {
public:
    static constexpr float kStep = 0.8f;
    static constexpr Color kFightColor{0.0f, 1.0f, 0.0f, 1.0f};

    Ref<Text> counter;
    int count = 3;

    CounterTextController();
    void awake() override;
    void onEnable() override;

    void showCounter();
    void countDown();

private:
    bool m_started = false;
};

} // namespace vexo
