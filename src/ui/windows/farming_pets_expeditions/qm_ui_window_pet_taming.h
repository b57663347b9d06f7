#pragma once
// The taming scene (mode Pet_Taming) before the catch game: the cut scene behind it (Pet_TamBG:
// the background picture of the spot's area, the player's avatar, the food spot and the wild pet
// once it comes) and the food list (Pet_Ready), whose rows are dragged onto the food spot to lay
// food out; the server's answer names the pet that came and opens the catch game.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/items/animation_tables.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "characters/control/qm_skel_anim_control.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/slots/activity/qm_ui_layout_pet_food_list_slot.h"

class QmObjectHandler;
class QmUIDragDropItem;
class QmUILayoutScrollView;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
class UITexture;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
}

class QmUIWindowPetTamBg : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetTamBg);
  using ePlayType = QmSkelAnimControl::ePlayType;
  static constexpr const char* kDefaultCutScene = "CutSceneBg_04";
  static constexpr int32_t kWildPetEvolution = 1;

  QmUIWindowPetTamBg();
  ~QmUIWindowPetTamBg() override;

  rt::Ref<QmObjectHandler> m_myCharObjHandler;
  rt::Ref<QmObjectHandler> m_petObjHandler;
  rt::Ref<rt::ui::UITexture> m_cutSceneTexture;
  rt::Ref<rt::ui::UISprite> m_foodSprite;
  rt::Ref<rt::GameObject> m_foodPosition;
  int32_t m_cutSceneNum = -1;
  std::string m_cutSceneName;

  // The background by the area's picture name ("CutSceneBg_04" for none), or by number.
  void SetCutScene(const std::string& cutSceneName);
  void SetCutScene(int32_t fieldNum);
  // The food spot's world position; the UI camera's without a spot.
  rt::Vector3 GetFoodPosition() const;
  bool EqualFoodPosition(const rt::GameObject* obj) const;
  void SetFoodSprite(int32_t itemId);
  void ResetFoodSprite();
  // The wild pet placed on its stage (the evolution argument is not used: wild pets are young).
  void SpawnPetObject(int32_t petID, int32_t petEvolution);
  void PlayMyCharAnimation(Quenmar::GameData::Ref_AnimationLists anistate, ePlayType playType);
  void PlayPetAnimation(Quenmar::GameData::Ref_AnimationLists anistate, ePlayType playType);
  // Animation events of the template.
  void PlaySearchDown();
  void PlaySpark();
  void PlayIdleAnimaion();

 protected:
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void LoadCutScene(const std::string& assetName);
  static void PlayOn(QmObjectHandler* handler, Quenmar::GameData::Ref_AnimationLists anistate, ePlayType playType);
};

class QmUIWindowPetReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPetReady);
  using ItemSlotData = QmUILayoutPetFoodListSlot::ItemSlotData;
  static constexpr float kHoldSeconds = 5.0f;

  QmUIWindowPetReady();
  ~QmUIWindowPetReady() override;

  rt::Ref<QmUILayoutScrollView> m_petFeedLayoutScroll;
  rt::Ref<rt::GameObject> m_feedScrollViewWidget;
  rt::Ref<rt::GameObject> m_feednoneWidget;
  std::vector<std::shared_ptr<QmUILayoutItem>> m_layoutItems;
  rt::Ref<QmUIDragDropItem> m_currentDragDropItem;
  float m_selectElapsedSeconds = 0;
  int32_t m_selectFoodItemId = 0;

  // The taming spot's action: the scene begins with its background and the food list.
  void ShowPetReady();
  void UpdateSlotInfo();
  void UpdateLayoutScroll(std::vector<const Quenmar::GameData::DBC_ItemData*> items);
  void SetLayoutItemCount(int32_t itemId, int32_t count);
  // Every move of a dragged food row: the food is laid once the pointer is over the food spot.
  void OnSlotDragging(QmUILayoutDrawItem* drawItem, ItemSlotData* data);
  void OnLayoutEvent(eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* drawItem);

 protected:
  void OnAwakeUI() override;
  void OnUpdateUI() override;
  // The put's reply starts the catch game (CDPetTaming): the ready window hands over to it.
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void OnDraggingEnd(QmUILayoutDrawItem* drawItem);
  rt::ScopedConnection readyAsked_;  // a taming spot in the field
};

// The cut scene when it shows (the window is not made just to be asked).
QmUIWindowPetTamBg* QmShownPetTamBg();
