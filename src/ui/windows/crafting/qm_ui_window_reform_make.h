#pragma once
// The reform make window (UI mode Guild_Craft_Ready): the crafting make window's twin for one
// owned item raised to its next reform grade at a reform object. One reform a request, a flat
// price from the reform row, a confirmation for every price type, and the slot moved on to the
// next grade once the answer is applied after the loading bar.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "ui/windows/crafting/qm_craft_make_window.h"

class CDReformDetailSlot;
class CDFieldObject;
struct ReformItemRes;
struct LevelUpInfo;
struct Res_OrvikSubInfo;
enum class eCommonResponse : int32_t;
namespace Quenmar::GameData {
enum class Ref_CmdResult : int32_t;
}

class QmUIWindowReformMake : public QmCraftMakeWindow {
 public:
  RT_DESCRIBED(QmUIWindowReformMake);
  static constexpr int32_t m_reformGrade = 100000000;

  QmUIWindowReformMake();
  ~QmUIWindowReformMake() override;

  // State.
  std::shared_ptr<CDReformDetailSlot> m_detailInfo;

  void SetCraftingMakeWindow(std::shared_ptr<CDReformDetailSlot> detailInfo, std::shared_ptr<CDFieldObject> object,
                             bool SetFirstTarget, bool IsUpdateOnly, bool UseMoveBtn, bool IsSetTarget,
                             bool IsRecipeCrafting);
  void UpdateCraftingMakeWindow();

  void SetMakeValueInfo(const CDReformDetailSlot& detailInfo);
  bool CheckLimitCount() override;

  void OnButton_MakeItem() override;
  void OnChanged_SetMakeCountValue() override;
  void OnButton_ShowItemInfo() override;
  void OnButton_SetFavorite() override;
  void OnButton_BackToCraftingSelect() override;

  static eCommonResponse OnRes__Request_Reform(Ref_CmdResult code, ReformItemRes& res, const Res_OrvikSubInfo* subInfo);
  void Res_MakeItemProcess();

 protected:
  CDCraftingMake& MakeContext() const override;

 private:
  rt::ScopedConnection itemsChanged_;  // the player's items changed (connected when made)
  rt::ScopedConnection toolAsked_;     // a crafting spot names its tool
  void QueueMake();
  static rt::Routine _MakeItem();
};
