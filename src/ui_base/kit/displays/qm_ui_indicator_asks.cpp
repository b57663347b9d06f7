/*
 * Relays the slots' requests to show or remove an indicator as two signals, so that a slot need
 * not know who listens; a request with a null target is dropped before it is raised.
 */
#include "ui_base/kit/displays/qm_ui_indicator_asks.h"

namespace QmUIIndicatorAsks {
namespace {
rt::Signal<void(rt::ui::UIWidget*, int32_t, const void*)> g_Spawn;
rt::Signal<void(rt::ui::UIWidget*)> g_Despawn;
}  // namespace

void Spawn(rt::ui::UIWidget* target, int32_t option, const void* indicatorOption) {
  if (target) g_Spawn.Raise(target, option, indicatorOption);
}
void Despawn(rt::ui::UIWidget* target) {
  if (target) g_Despawn.Raise(target);
}
rt::Sink<void(rt::ui::UIWidget*, int32_t, const void*)> OnSpawn() { return g_Spawn.GetSink(); }
rt::Sink<void(rt::ui::UIWidget*)> OnDespawn() { return g_Despawn.GetSink(); }

}  // namespace QmUIIndicatorAsks
