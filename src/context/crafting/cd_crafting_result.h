#pragma once
// The crafting loading pop-up (the product and a progress bar; also for zone opening, dyeing and
// room upgrades) and the result pop-up (product and count, rare extras, experience and its buff
// share, or a reform's new furniture and deco point gain). The HUD fly-out reads the values kept
// here after the result closes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "context/itemslot/cd_common_item_info.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct CraftItemRes;
struct RES_CRAFTING_MAKEITEM;
struct ReformItemRes;
class CDReformDetailSlot;
namespace Quenmar::GameData {
enum class Ref_GameString : int32_t;
class DBC_CraftingData;
}  // namespace Quenmar::GameData

class CDCraftingLoading : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCraftingLoading);
  using Widget = IQmCommonItemInfoWidget;
  static CDCraftingLoading* Get();
  std::shared_ptr<CDCommonItemInfo> MainGetItemInfo;
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemIconName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyInt, int32_t, ItemProcessValue)
  QM_BINDABLE(PropertyFloat, float, ItemProgressBarValue)

  void SetCraftingLoadingWindow(const Quenmar::GameData::DBC_CraftingData* recipe, Widget* widget);
  void SetZoneOpenLoadingWindow(const Quenmar::GameData::DBC_ZoneList* zone, Widget* widget);
  void SetDyeItemLoadingWindow(const Quenmar::GameData::DBC_ItemData* item, Widget* widget);
  void SetRoomUpgradeLoadingWindow(const Quenmar::GameData::DBC_FieldList* field, Widget* widget);
  void SetPercentValue(float percent);

  // A request's timed bar (a zone opening, a room upgrade). The start makes the loading window
  // when it is not made yet (it hears these for its whole life) and hands it the row to play;
  // the request tells when its answer is in and waits while the bar plays, which the window
  // keeps current (no window, no bar: nothing to wait for).
  void StartZoneOpen(const Quenmar::GameData::DBC_ZoneList* zone) { m_ZoneOpenStarted.Raise(zone); }
  void StartRoomUpgrade(const Quenmar::GameData::DBC_FieldList* field) { m_RoomUpgradeStarted.Raise(field); }
  void AnswerIn() { m_AnswerIn.Raise(); }
  bool IsPlaying() const { return m_playing; }
  void SetPlaying(bool playing) { m_playing = playing; }
  rt::Sink<void(const Quenmar::GameData::DBC_ZoneList*)> OnZoneOpenStarted() { return m_ZoneOpenStarted.OnAsked(); }
  rt::Sink<void(const Quenmar::GameData::DBC_FieldList*)> OnRoomUpgradeStarted() {
    return m_RoomUpgradeStarted.OnAsked();
  }
  rt::Sink<void()> OnAnswerIn() { return m_AnswerIn.GetSink(); }

 private:
  CDCommonItemInfo& Header();
  void Start();

  QmWindowAsk<void(const Quenmar::GameData::DBC_ZoneList*)> m_ZoneOpenStarted{eQmWindowType::Craft_Loading};
  QmWindowAsk<void(const Quenmar::GameData::DBC_FieldList*)> m_RoomUpgradeStarted{eQmWindowType::Craft_Loading};
  rt::Signal<void()> m_AnswerIn;
  bool m_playing = false;
};

class CDCraftingResult : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDCraftingResult);
  using Widget = IQmCommonItemInfoWidget;
  static CDCraftingResult* Get();
  std::shared_ptr<CDCommonItemInfo> MainGetItemInfo;
  std::vector<std::shared_ptr<CDCommonItemInfo>> RareGetItemInfoList;
  QM_BINDABLE(PropertyInt, int32_t, CraftingID)
  QM_BINDABLE(PropertyString, std::optional<std::string>, ItemName)
  QM_BINDABLE(PropertyString, std::optional<std::string>, NoticeMessage)
  QM_BINDABLE(PropertyString, std::optional<std::string>, UserExp)
  QM_BINDABLE(PropertyString, std::optional<std::string>, UserBuffExp)
  QM_BINDABLE(PropertyBool, bool, IsReduceGetExp)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffExp)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffExpIcon)
  QM_BINDABLE(PropertyBool, bool, IsShowRareItemWindow)
  QM_BINDABLE(PropertyBool, bool, IsShowDecoIcon)
  QM_BINDABLE(PropertyInt, int32_t, GetMainItemBuffCount)
  QM_BINDABLE(PropertyBool, bool, IsShowGetMainItemBuffCount)
  QM_BINDABLE(PropertyBool, bool, IsBtnShare)
  int32_t GetMainItemId = 0;
  int32_t GetMainItemCount = 0;
  int64_t GetCurrentAddExp = 0;
  int32_t PrevUserLevel = 0;
  int64_t PrevUserExp = 0;

  void SetCraftingResultContext(const CraftItemRes& res, Widget* mainWidget, const std::vector<Widget*>& rareWidgets,
                                int32_t makeCount);
  // The local craft's reply: the experience as sent (the saved level values stay), the mailbox
  // notice when items went there.
  void SetCraftingResultContext(const RES_CRAFTING_MAKEITEM& res, Widget* mainWidget,
                                const std::vector<Widget*>& rareWidgets, int32_t makeCount);
  void SetReformResultContext(const ReformItemRes& res, Widget* mainWidget, const std::vector<Widget*>& rareWidgets,
                              int32_t makeCount, const CDReformDetailSlot* slot);
  void SavePrevLevelInfo();

 private:
  // What a craft reply says, in the terms of either form.
  struct CraftOutcome {
    Quenmar::GameData::Ref_GameString notice{};
    int64_t addExp = 0;
    int32_t buffExp = 0;
    std::vector<std::pair<int32_t, int32_t>> rareItems;  // item id, count, in the reply's order
    int32_t buffCount = 0;
  };
  void ApplyCraftOutcome(const Quenmar::GameData::DBC_CraftingData& recipe, int32_t craftingId,
                         const CraftOutcome& outcome, Widget* mainWidget, const std::vector<Widget*>& rareWidgets,
                         int32_t makeCount);
  CDCommonItemInfo& Header();
};
