/*
 * Holds the replaceable hooks through which the displays reach windows and contexts. IsShowWindow
 * and HasAchievement start with working defaults; the others start empty, and calling an empty
 * std::function throws, so callers test a hook before using it. Reset returns the whole set to
 * this starting state and is registered for the UI reset stage.
 */
#include "src/ui/kit/displays/qm_ui_display_ports.h"

#include "context/achievement/cd_achievement.h"
#include "context/util/qm_util_price.h"
#include "network/messages/shop_messages.h"
#include "runtime/engine/component.h"
#include "src/ui/framework/window_manager/qm_ui_global_window_mgr.h"
#include "assets/qm_reset_stage.h"

IQmUIObjectHandler* IQmUIObjectHandler::Of(rt::Component* component) {
  // The interface is not a Component itself, so this casts across to it and succeeds only when the
  // component's class implements both. Null or any other component gives null.
  return dynamic_cast<IQmUIObjectHandler*>(component);
}

namespace {
bool ManagerShows(eQmWindowType type) {
  // The instance check comes first so that Get() is not dereferenced without a manager; the answer
  // is then false.
  return QmUIGlobalWindowMgr::IsInstancing() && QmUIGlobalWindowMgr::Get()->IsShowWindow(type);
}

bool InAchievementDict(int32_t id) {
  const CDAchievement* a = CDAchievement::Get();
  // Without an achievement context, no id counts as held.
  return a && a->AchievementInfoDict().count(id) > 0;
}
}  // namespace

std::function<bool(eQmWindowType)> QmUIDisplayPorts::IsShowWindow = ManagerShows;
std::function<std::optional<QmUIBuffRowColors>()> QmUIDisplayPorts::DressRoomBuffColors;
// Both pointers are passed by reference, so the hook fills in the caller's own variables.
std::function<void(const Quenmar::GameData::DBC_ItemData*&, const Quenmar::GameData::DBC_ItemData*&)>
    QmUIDisplayPorts::DyeWindowItems;
std::function<void(const QmUIItemInfoRequest&)> QmUIDisplayPorts::ShowItemInfo;
std::function<void(int32_t, int32_t, int32_t)> QmUIDisplayPorts::ShowCommonItemInfo;
std::function<void(rt::Vector3, int32_t, int32_t)> QmUIDisplayPorts::PopupColorInfo;
std::function<void(eQmWindowType, rt::Vector2)> QmUIDisplayPorts::MovePreview;
std::function<void(eQmWindowType, float)> QmUIDisplayPorts::ScalePreview;
std::function<void(bool)> QmUIDisplayPorts::SetBuyAllButtonActive;
// There are two kinds of none here: the hook may be unset, or it may return an empty optional.
std::function<std::optional<BillingPriceData>(int32_t)> QmUIDisplayPorts::GetBillingPrice;
std::function<std::vector<UserShopSetItem>(int32_t)> QmUIDisplayPorts::GetSetGoodsByShopSetId;
std::function<bool()> QmUIDisplayPorts::IsBuySetGoodsTotal;
std::function<bool(int32_t)> QmUIDisplayPorts::HasAchievement = InAchievementDict;
std::function<void(int32_t)> QmUIDisplayPorts::ShowAchievePopup;
std::function<void()> QmUIDisplayPorts::CloseAchievePopup;
std::function<float()> QmUIDisplayPorts::AchievePopupObtainDelay;
std::function<void(rt::ui::UIWidget*, int32_t, const void*)> QmUIDisplayPorts::SpawnIndicator;
std::function<void(rt::ui::UIWidget*)> QmUIDisplayPorts::DespawnIndicator;

// Mirrors the initial values above. A hook added there needs its line here too, or an installed
// function would survive the reset.
void QmUIDisplayPorts::Reset() {
  IsShowWindow = ManagerShows;
  DressRoomBuffColors = nullptr;
  DyeWindowItems = nullptr;
  ShowItemInfo = nullptr;
  ShowCommonItemInfo = nullptr;
  PopupColorInfo = nullptr;
  MovePreview = nullptr;
  ScalePreview = nullptr;
  SetBuyAllButtonActive = nullptr;
  GetBillingPrice = nullptr;
  GetSetGoodsByShopSetId = nullptr;
  IsBuySetGoodsTotal = nullptr;
  HasAchievement = InAchievementDict;
  ShowAchievePopup = nullptr;
  CloseAchievePopup = nullptr;
  AchievePopupObtainDelay = nullptr;
  SpawnIndicator = nullptr;
  DespawnIndicator = nullptr;
}
RT_GLOBAL_RESET(kQmResetStageUi, "QmUIDisplayPorts::Reset", &QmUIDisplayPorts::Reset)
