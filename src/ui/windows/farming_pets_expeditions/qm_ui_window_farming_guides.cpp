/*
 * Shows three small windows that explain a seed. The drag guide is given an icon and two end
 * points, is shown at the first, and is then moved along the line by each update until its time is
 * up and it closes. The tooltip and the open condition work in two steps: the show call writes the
 * data into the one shared CDFarmData, and OnShowAfter binds that object to the window. The data
 * must therefore be written before ShowWindow, and a later fill by another of these windows goes
 * into the same object.
 */
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_guides.h"

#include <algorithm>

#include "context/client_data.h"
#include "context/home/cd_farm_data.h"
#include "context/user/cd_user.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/members.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowFarmingDragGuide, QmUIWindow, RT_FIELD(IconSprite), RT_FIELD(DraggingDuration),
          RT_FIELD(DraggingMethod))
QM_UI_WINDOW_REGISTER(WindowFarmingDragGuide, Farming_DragGuide, QmUIWindowFarmingDragGuide)
RT_RECORD(QmUIWindowFarmingInfo, QmUIWindowToolTip)
QM_UI_WINDOW_REGISTER(WindowFarmingInfo, Farming_Info, QmUIWindowFarmingInfo)
RT_RECORD(QmUIWindowFarmingOpenCondition, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowFarmingOpenCondition, Farming_OpenCondition, QmUIWindowFarmingOpenCondition)

namespace {

// The shared farm context, bound without owning it (it lives for the run).
std::shared_ptr<rt::binding::Context> FarmContext() {
  // Uses the aliasing constructor with an empty owner: the pointer is usable, but no reference is
  // counted and nothing is deleted when the last copy goes.
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDFarmData::Get());
}

// Does nothing when either the atlas manager or the sprite is missing, so a guide can still slide
// without its icon being set.
void SetIcon(rt::ui::UISprite* sprite, Type_AtlasType atlas, const std::string& icon) {
  if (QmUIAtlasManager* atlases = QmUIAtlasManager::Get(); atlases && sprite) atlases->SetSpriteInfo(sprite, atlas, icon);
}

}  // namespace

// ---- Drag guide

void QmUIWindowFarmingDragGuide::Start(rt::Vector3 start, rt::Vector3 end) {
  // Both ends take the window's own depth, so the slide stays in its plane: with the window at z
  // 5, a start of (1, 2, 9) becomes (1, 2, 5). Resetting the elapsed time lets a guide that is
  // already sliding start over from the new point.
  rt::Transform* t = MyTransform();
  const float depth = t ? t->Position().z : 0;
  StartUIWorldPos = {start.x, start.y, depth};
  EndUIWorldPos = {end.x, end.y, depth};
  if (t) t->SetPosition(StartUIWorldPos);
  ElapsedSeconds = 0;
  ShowWindow();
}

void QmUIWindowFarmingDragGuide::ShowFarmingDragGuide(const DBC_FarmData* farm, rt::Vector3 start, rt::Vector3 end) {
  if (!farm) return;
  CDFarmData::Get()->InitFarmData(farm);
  Type_AtlasType atlas = farm->AtlasType;
  std::string icon = farm->IconId();
  // A use-item seed shows the item it uses up.
  if (farm->FarmType == Type_FarmType::USEITEMTYPE) {
    // When the item has no row, the farm's own atlas and icon chosen above stay in place.
    if (const DBC_ItemData* use = DBC_ItemData::GetData(farm->UseItemId(), false)) {
      atlas = use->AtlasType;
      icon = use->IconId();
    }
  }
  SetIcon(IconSprite.Get(), atlas, icon);
  Start(start, end);
}

void QmUIWindowFarmingDragGuide::ShowItemDragGuide(const DBC_ItemData* item, rt::Vector3 start, rt::Vector3 end) {
  if (!item) return;
  SetIcon(IconSprite.Get(), item->AtlasType, item->IconId());
  Start(start, end);
}

void QmUIWindowFarmingDragGuide::OnUpdateUI() {
  if (!IsShowWindow()) return;
  rt::Transform* t = MyTransform();
  if (!t) return;
  if (ElapsedSeconds >= DraggingDuration) {
    if (rt::ui::UISprite* icon = IconSprite.Get()) icon->GetTransform()->SetPosition(EndUIWorldPos);
    return;
  }
  ElapsedSeconds += rt::Time::DeltaTime();  // scaled time: a paused game freezes the guide
  // With a duration of 2 and 0.5 seconds elapsed the factor is 0.25; if the method and curve leave
  // it alone, a slide from x 0 to x 8 stands at x 2. A long frame that overshoots the duration is
  // clamped to 1, so the guide lands exactly on the end before it closes.
  const float factor = DraggingDuration > 0 ? std::clamp(ElapsedSeconds / DraggingDuration, 0.0f, 1.0f) : 1.0f;
  float at = rt::ui::UITweener::ApplyMethod(DraggingMethod, factor, false);
  if (DraggingCurve) at = DraggingCurve(at);
  // The curve can be replaced and may return values outside 0 to 1; this clamp keeps the window
  // between the two ends.
  at = std::clamp(at, 0.0f, 1.0f);
  t->SetPosition(StartUIWorldPos + (EndUIWorldPos - StartUIWorldPos) * at);
  if (ElapsedSeconds >= DraggingDuration) CloseWindow();
}

// ---- Farm info tooltip

void QmUIWindowFarmingInfo::ShowFarmingInfo(const DBC_FarmData* farm, rt::Transform* followTrans, eQmUITooltipOption option,
                                            rt::ui::UIWidget::Pivot pivot) {
  SetFollowTrans(followTrans, option, pivot);
  CDFarmData::Get()->InitFarmData(farm);
  ShowWindow();
}

void QmUIWindowFarmingInfo::ShowPetFoodInfo(const DBC_ItemData* item, rt::Transform* followTrans, eQmUITooltipOption option,
                                            rt::ui::UIWidget::Pivot pivot) {
  if (!item) return;
  // The item's UseAloneValue is the key of its pet food row. Both lookups come before anything is
  // changed, so an item that is no pet food leaves the tooltip and the shared context as they
  // were.
  const DBC_PetFoodType* food = DBC_PetFoodType::GetData(item->UseAloneValue(), false);
  if (!food) return;
  SetFollowTrans(followTrans, option, pivot);
  CDUser* user = ClientData::MyUser();
  const int32_t count = user ? user->GetItemCurrentCount(item->ItemId(), false, false, false) : 0;
  CDFarmData::Get()->InitData(item->Name(), item->Desc(), food->PetEatAddExp(), food->PetEatCoolTime(), count);
  ShowWindow();
}

void QmUIWindowFarmingInfo::OnShowAfter() {
  SetContext(FarmContext());
  EventExecuteUpdateInfo();
  SetRestrictInCamera();
}

// ---- Open condition

void QmUIWindowFarmingOpenCondition::ShowFarmingOpenCondition(const DBC_FarmData* farm, rt::Vector3 pos) {
  CDFarmData::Get()->InitFarmData(farm);
  // Only x and y follow the given position; the window keeps its own depth.
  if (rt::Transform* t = MyTransform()) t->SetPosition({pos.x, pos.y, t->Position().z});
  ShowWindow();
}

void QmUIWindowFarmingOpenCondition::OnShowAfter() {
  SetContext(FarmContext());
  SetRestrictInCamera();
}
