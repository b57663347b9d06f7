#pragma once
// How the crafting windows reach each other without including each other: the make windows and
// the recipe rows ask the crafting list (mode Craft_Select) and the multi-step crafting guide,
// and open the make window. The list hears its asks for its life and answers only when it is
// the one the window manager made (an ask makes no list but SetCraftingDetail, which opens it);
// the make window hears MakeRecipe for its life; the guide hears its asks from start-up.

#include <cstdint>
#include <memory>

#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

namespace Quenmar::GameData {
class DBC_ItemData;
}
class CDCraftingDetailSlot;
class CDReformDetailSlot;
class CDFieldObject;
namespace rt {
class GameObject;
}

class CDCraftingWindowAsks {
 public:
  static CDCraftingWindowAsks& Get() {
    static CDCraftingWindowAsks asks;
    return asks;
  }

  // ---- The crafting list
  // The item row of the list's current crafting object; none without one.
  const Quenmar::GameData::DBC_ItemData* ItemDataByCraftingObjectItemId() {
    const Quenmar::GameData::DBC_ItemData* item = nullptr;
    itemDataOfObject_.Raise(item);
    return item;
  }
  std::shared_ptr<CDFieldObject> CurrentCraftingObject() {
    std::shared_ptr<CDFieldObject> object;
    currentObject_.Raise(object);
    return object;
  }
  // The list reopens after the make window ends (it hides the field characters again).
  bool IsMoveAterEnd() {
    bool on = false;
    isMoveAterEnd_.Raise(on);
    return on;
  }
  void SetMoveAterEnd(bool on) { setMoveAterEnd_.Raise(on); }
  void OffCurrentSlot() { offCurrentSlot_.Raise(); }
  void SetSelectSlot(int32_t craftId) { selectSlot_.Raise(craftId); }
  void SetFocusCraftId(int32_t craftId) { focusCraftId_.Raise(craftId); }
  void UpdateCraftingDetailList() { updateList_.Raise(); }
  void UpdateByCrafting(const CDCraftingDetailSlot& recipe) { updateByCrafting_.Raise(recipe); }
  void UpdateByReform(const CDReformDetailSlot& reform) { updateByReform_.Raise(reform); }
  // The camera's crafting zoom is rolled back when it is on.
  void RollBackCraftingCamera() { rollBackCamera_.Raise(); }
  // Opens the list on the object's crafting kind.
  QmWindowAsk<void(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& object, bool onlyUpdate,
                   bool onlyFocus)>
      SetCraftingDetail{eQmWindowType::Craft_Select};

  rt::Sink<void(const Quenmar::GameData::DBC_ItemData*& item)> OnItemDataByCraftingObjectItemId() {
    return itemDataOfObject_.GetSink();
  }
  rt::Sink<void(std::shared_ptr<CDFieldObject>& object)> OnCurrentCraftingObject() { return currentObject_.GetSink(); }
  rt::Sink<void(bool& on)> OnIsMoveAterEnd() { return isMoveAterEnd_.GetSink(); }
  rt::Sink<void(bool)> OnSetMoveAterEnd() { return setMoveAterEnd_.GetSink(); }
  rt::Sink<void()> OnOffCurrentSlot() { return offCurrentSlot_.GetSink(); }
  rt::Sink<void(int32_t)> OnSetSelectSlot() { return selectSlot_.GetSink(); }
  rt::Sink<void(int32_t)> OnSetFocusCraftId() { return focusCraftId_.GetSink(); }
  rt::Sink<void()> OnUpdateCraftingDetailList() { return updateList_.GetSink(); }
  rt::Sink<void(const CDCraftingDetailSlot&)> OnUpdateByCrafting() { return updateByCrafting_.GetSink(); }
  rt::Sink<void(const CDReformDetailSlot&)> OnUpdateByReform() { return updateByReform_.GetSink(); }
  rt::Sink<void()> OnRollBackCraftingCamera() { return rollBackCamera_.GetSink(); }

  // ---- The make window: a recipe made at an object.
  QmWindowAsk<void(const std::shared_ptr<CDCraftingDetailSlot>& recipe, const std::shared_ptr<CDFieldObject>& object)>
      MakeRecipe{eQmWindowType::Craft_Ready};

  // ---- A crafting spot in the field
  // The tool the make window crafts at (none before a spot names it, and for a shared spot), of
  // the crafting and of the reform kind.
  QmWindowAsk<void(const std::shared_ptr<CDFieldObject>& tool)> SetCraftingTool{eQmWindowType::Craft_Ready};
  QmWindowAsk<void(const std::shared_ptr<CDFieldObject>& tool)> SetReformTool{eQmWindowType::Guild_Craft_Ready};
  // The list opens afresh on the item's recipes; a shared spot's scene object comes along (none
  // at a tool).
  QmWindowAsk<void(int32_t craftType, int32_t itemId, const std::shared_ptr<CDFieldObject>& record,
                   rt::GameObject* sharedSpotObject)>
      OpenAtSpot{eQmWindowType::Craft_Select};
  // A tool whose upgrade finished shows the upgrade's result.
  QmWindowAsk<void(const std::shared_ptr<CDFieldObject>& tool, int32_t craftType)> ShowUpgradeResult{
      eQmWindowType::Item_Upgrade_Result_popup};

  // ---- The multi-step crafting guide
  void SettingStep(const std::shared_ptr<CDCraftingDetailSlot>& recipe, const std::shared_ptr<CDFieldObject>& object,
                   bool setFirstTarget, bool isRecipeCrafting) {
    settingStep_.Raise(recipe, object, setFirstTarget, isRecipeCrafting);
  }
  void MoveStep(bool forward) { moveStep_.Raise(forward); }
  void ClearStep() { clearStep_.Raise(); }
  rt::Sink<void(const std::shared_ptr<CDCraftingDetailSlot>&, const std::shared_ptr<CDFieldObject>&, bool, bool)>
  OnSettingStep() {
    return settingStep_.GetSink();
  }
  rt::Sink<void(bool)> OnMoveStep() { return moveStep_.GetSink(); }
  rt::Sink<void()> OnClearStep() { return clearStep_.GetSink(); }

 private:
  rt::Signal<void(const Quenmar::GameData::DBC_ItemData*&)> itemDataOfObject_;
  rt::Signal<void(std::shared_ptr<CDFieldObject>&)> currentObject_;
  rt::Signal<void(bool&)> isMoveAterEnd_;
  rt::Signal<void(bool)> setMoveAterEnd_;
  rt::Signal<void()> offCurrentSlot_;
  rt::Signal<void(int32_t)> selectSlot_;
  rt::Signal<void(int32_t)> focusCraftId_;
  rt::Signal<void()> updateList_;
  rt::Signal<void(const CDCraftingDetailSlot&)> updateByCrafting_;
  rt::Signal<void(const CDReformDetailSlot&)> updateByReform_;
  rt::Signal<void()> rollBackCamera_;
  rt::Signal<void(const std::shared_ptr<CDCraftingDetailSlot>&, const std::shared_ptr<CDFieldObject>&, bool, bool)>
      settingStep_;
  rt::Signal<void(bool)> moveStep_;
  rt::Signal<void()> clearStep_;
};
