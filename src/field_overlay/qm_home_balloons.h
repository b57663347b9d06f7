#pragma once
// The balloons over the objects of a home, feature by feature: each setting operation rebuilds
// its kinds for the shown field by mark and sweep (balloons that stay keep their widgets), each
// adder raises one object's balloon when its conditions hold. They read the player's contexts,
// the tables, the field world's placed objects and the NPCs out, and write into the panel.

#include <cstdint>
#include <memory>
#include <vector>

#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "runtime/engine/object.h"

class CDField;
class CDFieldObject;

class QmHomeBalloons {
 public:
  using Record = QmUIPanelFieldBalloon::Record;
  explicit QmHomeBalloons(QmUIPanelFieldBalloon& panel) : panel_(panel) {}

  // Every setting after a field's objects are placed, in the set-up's order. `hidden` is true in
  // edit mode and on a friend's visit.
  void SettingFieldBalloons(const CDField* field, bool hidden, bool isEditMode, bool isFriendVisit, bool isNpcVisit,
                            bool isEditField);
  // The settings that read the field-icon option, again over the player's own home outside edit
  // mode: the option switched while the home stands.
  void SettingFieldIconBalloons();

  // The common object adder: keyed by the object's client key over its balloon point, tapped by
  // the default handler, removed after its hide tween, linked to the object.
  Record AddObjectBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction);
  // A plain kind with its table icon (and the food lock of a locked friend food).
  void AddBasicBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction);
  // AddBasicBalloon outside edit mode.
  void AddDefaultBalloon(QmBalloonKind kind, rt::Object* placed, bool showAction);

  void SettingUILinkBalloon(const CDField* field, bool isEditMode);
  Record AddUILinkBalloon(rt::Object* placed, bool showAction);

  void SettingUpgradeObjectBalloon(const CDField* field, bool isEditMode, bool isNpcVisit);
  void CheckUpgradeBalloon(const CDFieldObject& object, bool isNpcVisit);
  Record AddCraftingBalloon(rt::Object* placed, bool showAction, bool isNpcVisit);
  // At most one upgrade timer stands; asking again for the same object closes it.
  void SettingUpgradeProgressBalloon(const CDFieldObject& object, bool isRemoveOnly, bool isForceAdd);
  void ChangeUpgradeProgressToFinish(const CDFieldObject& object);

  void SettingFarmingBalloon(const CDField* field, bool isEditMode);
  void AddFarmingBalloon(rt::Object* placed, bool showAction);
  void RemoveFarmingBalloon(rt::Object* placed);

  void SettingSummonNPCBalloon(const CDField* field, bool isEditMode);
  // Always false (the callers' summon paths go on either way).
  bool AddSummonNPCBalloon(rt::Object* placed, bool showAction, QmBalloonKind kind);
  // The setting on the player's current field, outside edit mode.
  void UpdateSummonNPCBalloon();

  void SettingAmpouleBalloon(const CDField* field, bool isEditMode);
  void AddAmpouleBalloon(rt::Object* placed, bool showAction, bool forceAdd);
  void RemoveAmpouleBalloon(rt::Object* placed);

  void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& objects);
  void AddNoTargetUseItemBalloon(rt::Object* placed, bool showAction);
  void SettingShortCutBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& objects);
  void AddShortCutBalloon(rt::Object* placed, bool showAction);

  void SettingHottimeEventBalloon(bool isEditMode);
  void AddHottimeEventBalloon(rt::Object* placed, bool showAction);

  // The new-mail balloon over the object linked to the mailbox.
  void ShowNewMailBalloon();

  // Free-space marks in edit mode over objects that take no inventory slot.
  void SettingInvenFreeBalloon(bool isForceHideFree);
  Record AddInvenFreeBalloon(rt::Object* placed, bool showAction);
  // Closed zones of the shown tile map offer their opening (outside edit mode).
  void SettingZoneOpenBalloon(const CDField* field, bool isEditMode);
  // Open zones in zone editing; the widgets in zone order.
  std::vector<QmUIZoneEditFieldBalloon*> SettingZoneEditBalloon(const CDField* field, bool isEditMode);

  // ---- expedition balloons (own home only), by each expedition's explore state
  void SettingExploreBalloons(bool isEditMode);
  void AddBalloonAirBalloon(rt::Object* placed, bool isComplete, bool showAction, bool isEditMode);
  void AddBalloonVoyage(rt::Object* placed, bool isComplete, bool showAction, bool isEditMode);

  // ---- visit and market balloons
  void SettingFieldObjectBalloon(const CDField* field, bool isVisitMode, bool isEditField);
  // A friend's farm gives a heart; takes precedence over the food of the same object.
  bool AddHeartBalloon(rt::Object* placed, bool showAction);
  bool AddFoodBalloon(rt::Object* placed, bool showAction);
  // An eaten-up food object of the own home.
  bool AddCleanFoodBalloon(rt::Object* placed, bool showAction);
  void SettingMarketBalloon(const CDField* field, bool isVisitMode);
  void AddMarketBalloon(rt::Object* stall, bool showAction, bool isVisitFriend);

 private:
  // One placed object of the field's records as the passes read it: the object, its own record
  // (DataOf) and whether it stands locked.
  struct Placed {
    rt::Ref<rt::Object> object;
    std::shared_ptr<CDFieldObject> data;
    bool locked = false;
  };
  // What one SettingFieldBalloons shares between its passes: the field's placed objects, looked
  // up once, and the balloons' depth pass, run once where the last pass would have run it.
  struct Refresh {
    const CDField* field = nullptr;
    std::vector<Placed> placed;
    bool depthAsked = false;
  };

  // Runs `passes` inside one refresh of the field (none: no shared walk); whether a pass asked
  // for the balloons' depth pass.
  template <typename Passes>
  bool InOneRefresh(const CDField* field, Passes&& passes);
  std::shared_ptr<CDFieldObject> DataOf(rt::Object* placed) const;
  rt::Ref<rt::Object> PlacedOf(const CDFieldObject& object) const;
  // The placed objects of the field's objects, in the field's order (locked ones left out
  // unless asked); inside a refresh of that field, the refresh's own list.
  std::vector<Placed> CollectPlaced(const CDField& field) const;
  template <typename Visit>
  void ForEachPlaced(const CDField& field, bool withLocked, Visit&& visit);
  void Depth(const char* reason);
  static bool FieldIconOff();
  static bool OwnHome();
  // The plaza or the guild square is shown.
  static bool InSharedSpace();
  Record AddAt(QmBalloonKind kind, int64_t key, rt::Vector3 point, bool showAction, bool withTap);
  // The adders on an object whose record is already in hand (null: none).
  Record AddObjectBalloon(QmBalloonKind kind, rt::Object* placed, CDFieldObject* data, bool showAction);
  void AddBasicBalloon(QmBalloonKind kind, rt::Object* placed, CDFieldObject* data, bool showAction);
  Record AddUILinkBalloon(rt::Object* placed, CDFieldObject* data, bool showAction);
  Record AddCraftingBalloon(rt::Object* placed, CDFieldObject* data, bool showAction, bool isNpcVisit);
  void AddFarmingBalloon(rt::Object* placed, CDFieldObject* data, bool showAction);
  void AddAmpouleBalloon(rt::Object* placed, CDFieldObject* data, bool showAction, bool forceAdd);
  bool AddCleanFoodBalloon(rt::Object* placed, CDFieldObject* data, bool showAction);
  bool AddHeartBalloon(rt::Object* placed, CDFieldObject* data, bool showAction);
  bool AddFoodBalloon(rt::Object* placed, CDFieldObject* data, bool showAction);
  void AddExploreBalloon(rt::Object* placed, QmBalloonKind ready, bool isComplete, bool showAction, bool isEditMode,
                         const char* reason);

  QmUIPanelFieldBalloon& panel_;
  Refresh* refresh_ = nullptr;  // while a refresh runs
};
