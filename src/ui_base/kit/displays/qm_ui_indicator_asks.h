#pragma once
// The item and shop slots' indicator asks: a slot points the on-screen indicator at its
// background widget (an option of 0 only takes an old one away) or takes it away. The indicator
// panel, which stands above the kit, hears them while it lives; the tutorial's marker description
// passes through untouched.

#include <cstdint>

#include "runtime/base/signal.h"

namespace rt::ui {
class UIWidget;
}

namespace QmUIIndicatorAsks {

void Spawn(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption);
void Despawn(rt::ui::UIWidget* target);
rt::Sink<void(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption)> OnSpawn();
rt::Sink<void(rt::ui::UIWidget* target)> OnDespawn();

}  // namespace QmUIIndicatorAsks
