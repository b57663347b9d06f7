#pragma once
// The crafting make window (UI mode Craft_Ready): one recipe's product, materials, rare extras,
// the stepped make count, price, experience and favourite. The make button repeats every check
// the server makes, sends the craft with the loading bar up, and applies the answer only once
// the bar has finished; a refused or failed answer ends the bar and leaves nothing held.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "ui/windows/crafting/qm_craft_make_window.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ItemData;
}  // namespace Quenmar::GameData
class CDCraftingDetailSlot;
class QmUIBaseItemSlotInfo;
class CDFieldObject;
struct CraftItemRes;
struct CraftItemVisitedRes;
struct LevelUpInfo;
struct Res_OrvikSubInfo;
enum class eCommonResponse : int32_t;
namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}

class QmUIWindowCraftingMake : public QmCraftMakeWindow {
 public:
  RT_DESCRIBED(QmUIWindowCraftingMake);

  QmUIWindowCraftingMake();
  ~QmUIWindowCraftingMake() override;

  // Template.
  // The step guide's previews: the product of the step before and of the step after.
  rt::Ref<QmUIBaseItemSlotInfo> m_OrignItemSlotInfo;
  rt::Ref<QmUIBaseItemSlotInfo> m_CurrentTargetItemSlotInfo;

  // State.
  std::shared_ptr<CDCraftingDetailSlot> m_detailInfo;
  std::shared_ptr<CraftItemRes> _resOrvik;
  std::vector<std::shared_ptr<LevelUpInfo>> _resOrvikLevelUpInfo;
  // The count of the last craft sent (the result window shows it).
  int32_t LastMakeCount = 1;

  void SetCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo, std::shared_ptr<CDFieldObject> object,
                             bool SetFirstTarget, bool IsUpdateOnly, bool UseMoveBtn, bool IsSetTarget,
                             bool IsRecipeCrafting);
  void SetRecipeCraftingMakeWindow(std::shared_ptr<CDCraftingDetailSlot> detailInfo);
  void UpdateCraftingMakeWindow();
  // Fills (or clears, for none) the two step previews.
  void SetStepPreviews(const Quenmar::GameData::DBC_ItemData* previous, const Quenmar::GameData::DBC_ItemData* next);

  static int32_t GetAddCraftCount();
  static int32_t GetMakePossibleCount(const CDCraftingDetailSlot& detailInfo, int32_t addCraftCount);
  void SetMakeValueInfo(const CDCraftingDetailSlot& detailInfo);
  bool CheckLimitCount() override;

  void OnButton_MakeItem() override;
  void OnChanged_SetMakeCountValue() override;
  void OnButton_ShowItemInfo() override;
  void OnButton_SetFavorite() override;
  void OnButton_BackToCraftingSelect() override;

  static eCommonResponse Res_MakeItem_Orvik(Ref_CmdResult code, CraftItemRes& res, const Res_OrvikSubInfo* subInfo);
  static eCommonResponse Res_MakeItem_Visited_Orvik(Ref_CmdResult code, CraftItemVisitedRes& res,
                                                    const Res_OrvikSubInfo* subInfo);
  void Res_MakeItemProcess();

 protected:
  CDCraftingMake& MakeContext() const override;

 private:
  rt::ScopedConnection itemsChanged_;  // the player's items changed (connected when made)
  rt::ScopedConnection makeAsked_;
  rt::ScopedConnection toolAsked_;  // a crafting spot names its tool
  const Quenmar::GameData::DBC_CraftingData* Recipe() const;
  int32_t Steps() const;
  void QueueMake();
  static rt::Routine _MakeItem();
  static void KeepResponse(std::shared_ptr<CraftItemRes> res, const Res_OrvikSubInfo* subInfo);
};
