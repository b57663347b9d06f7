#pragma once
// QmTutorialManager: plays the scripted tutorial of a new player and the window tutorials that
// start when a window first shows. It loads the step scripts and start conditions from its
// template ("TutorialManager", bundle kind Singleton_TutorialManager), resumes the main tutorial
// from the player's last saved save point, plays a tutorial as the task group "Tutorial" and
// raises and lowers the input gate (the Constants flags and its own locks) the rest of the
// client reads while a tutorial runs. It lives for one login.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "field/grid/tile_coord.h"
#include "field/placement/qm_flat_tile_ctrl.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/util/qm_mono_singleton.h"
#include "runtime/base/seam.h"
#include "runtime/engine/object.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/routine.h"
#include "ui_base/framework/qm_ui_window.h"
#include "tutorial/qm_tutorial_data.h"

class QmTask_TutorialStep;
struct SaveTutorialRes;
enum class TArrowType : int32_t;
class QmTask_TutorialStep_SavePoint;
namespace rt {
class GameObject;
class TypeInfo;
}  // namespace rt
namespace Quenmar::GameData {
class DBC_TutorialData;
class DBC_TutorialSavePoint;
}  // namespace Quenmar::GameData

class QmUIButton;
class QmNPCAICtrl;
struct RES_TutorialStartCheck;
struct RES_TutorialInfo;
struct RES_Tutorial_RequestItem;

// What a completion check waits for (None: nothing).
#define QM_ENUM_TCompleteType(X)                                                                       \
  X(TOUCH_OBJECT, 0) X(LONG_TOUCH, 1) X(MOVE_CHAR, 2) X(MOVE_OBJECT, 3) X(BUY_ITEM, 4) X(SELL_ITEM, 5) \
  X(PLANT_CROPS, 6) X(HARVEST, 7) X(HARVEST_NOW, 8) X(CRAFTING_SLIDER_AMOUNT, 9) X(UI_OPEN, 10)       \
  X(UI_CLOSE, 11) X(BUY_FARM, 12) X(CHAR_SEAT, 13) X(BUTTON_CLICK, 14) X(TOUCH_FIELD_COORD, 15)       \
  X(DROP_ITEM, 16) X(DROP_CLOTH, 17) X(INVEN_SELL_SLIDER_AMOUNT, 18) X(None, 19)
RT_ENUM(TCompleteType, int32_t, QM_ENUM_TCompleteType);

class QmTutorialManager : public QmMonoSingleton {
 public:
  RT_DESCRIBED(QmTutorialManager);
  static constexpr int32_t MainTutorialBaseID = 1;
  static constexpr const char* kGroupKey = "Tutorial";
  static constexpr const char* kTemplateName = "TutorialManager";
  using Maker = std::function<QmTutorialManager*()>;

  QmTutorialManager() = default;

  // The manager: the registered one, else the scene object "TutorialManager", else one made from
  // the template once the game status is past the asset-bundle set-up; none otherwise.
  static QmTutorialManager* GET();
  static bool IsInstancing() { return m_instance.Get() != nullptr; }
  // Replaces the template load (tests).
  static void SetMaker(Maker maker);
  // Destroys the manager (the game status manager's clear of a login) and forgets the maker.
  static void Reset();
  static inline bool m_IsAllowMake = true;

  // ---- template data
  std::string TutorialConditions_Data;
  bool IsAutoStart = false;
  bool SetComplete_MainRoom = false;
  bool OnSavePointTest = false;
  bool IsTutorialReady = true;
  std::string Tab_Target;
  bool ShowResultPopup = true;
  // The names of the guide templates of the same bundle.
  std::string ArrowIndicatorTemplate = "Indicator_Arrow";
  std::string Indicator_Drag = "Indicator_Drag";
  std::string Indicator_Touch = "Indicator_Touch";
  std::string Indicator_Hold = "Indicator_Hold";
  std::string ClickMaskTemplate = "Tutorial_ClickMask";

  // ---- scripts and tables
  // In load order.
  std::vector<rt::Ref<QmTutorialData>> TutorialDict;
  std::map<int32_t, std::string> TutorialStrings;
  std::vector<int32_t> stringKeyList;
  std::map<int32_t, std::string> RewardDics;
  std::vector<const Quenmar::GameData::DBC_TutorialData*> TutorialDBCDatas;
  std::map<std::string, const Quenmar::GameData::DBC_TutorialSavePoint*> SavePointIdDic;
  std::vector<int32_t> UsingSavePointIds;

  // ---- start conditions (in insertion order: the template's first)
  std::vector<TutorialOpenCondition> TutorialConditions;
  std::vector<TutorialOpenCondition> TutorialCondition_OpenScene;
  std::unordered_map<std::string, TutorialOpenCondition> TutorialCondition_OpenUI;
  int32_t BaseId_Friend_home_main = 0;
  std::string lastWindowType;

  // ---- playing
  rt::Ref<QmTaskGroup> TutorialTaskGroup;
  int32_t PlayTutorialID = 0;
  int32_t PlayTutorialStepID = 0;
  TCompleteType CurrentCompleteType = TCompleteType::None;
  bool ignoreUntilNextSavePoint = false;
  bool IsSaveComplete = false;
  const rt::TypeInfo* CheckResType = nullptr;

  // ---- what the player did while a tutorial runs
  int32_t TouchedItemId = 0, LongTouchedItemId = 0, BuyItemId = 0, SellItemId = 0, Farm_ItemId = 0;
  int32_t HarvestOne_ItemId = 0, Harvest_Now_ItemId = 0, BuyFarmCount = 0, Crops_Plants_Count = 0;
  int32_t Harvest_Item_Count = 0;
  std::string Click_Button_Name;
  int32_t Drop_TargetId = 0;
  std::string Market_SearchKeyword;
  bool CharSeat_Complete = false;

  // ---- targets and locks
  std::string Click_Target_Button_Name;
  TileCoord TargetTileCoord;
  int32_t TargetItemId = 0;
  bool LockItemDrag = false, Lock_UI_Open = false, IsStopClick = false, OnCameraMoving = false;
  // Buttons the steps disabled, each once (ResetButtons enables them again).
  std::vector<rt::Ref<QmUIButton>> disabledButtons;
  void AddDisabledButton(QmUIButton* button);

  // ---- farm check
  bool CheckFarms = false;
  std::vector<TileCoord> farmsCoords;
  bool SetFarmsComplete = false;
  std::vector<TileCoord> Field_FarmCoords;

  // NPCs a tutorial spawned, by NPC id.
  std::map<int32_t, rt::Ref<QmNPCAICtrl>> TutorialNPCList;
  rt::Ref<FlatTileCtrl> flatTile;
  rt::Color FlatTileColor;

  rt::Ref<rt::GameObject> ClickMask;
  // Field arrows by name.
  std::map<std::string, rt::Ref<rt::GameObject>> ArrowObjectList;
  bool InitTutorial_Completed = false;

  // ---- start and resume
  bool Init() override;
  void InitTutorial();
  bool CheckAutoStart() const;
  bool CheckSavedTutorial();
  void CheckTutorial_OpenScene(const std::string& sceneName);
  void CheckTutorial_OpenUI(const std::string& type);
  rt::Routine CheckStartTutorial(int32_t TutorialBaseID);
  rt::Routine CheckStartTutorial_UI(int32_t TutorialBaseID);
  void OnWindowStateChanged(QmUIWindow* window, eQmWindowType winType, QmUIWindow::UIState prevState,
                            QmUIWindow::UIState newState);

  // ---- playing and saving
  void PlayTutorialTask();
  bool CheckPlayNextStepPossible(int32_t mStepID);
  int32_t GetNextStepId(int32_t currentStepID) const;
  bool GetTutorialInfoBySavePointId(int32_t savePointId, int32_t& tutorialId, int32_t& stepId) const;
  int32_t IsCorrectSavePoint(int32_t spid) const;
  void SaveFinishSavePoint(int32_t savePointId);
  QmTask_TutorialStep_SavePoint* GetNextSavePointStep(int32_t spid) const;
  // The save point after spid in ascending id order; 0 when spid is the last or unknown order.
  int32_t GetNextSavePoint(int32_t spid) const;
  void StartTutorial();
  void FinishTutorial();
  void ShowClickMask();
  // An arrow from the touch, hold or arrow template under the UI at the UI point of a field
  // position, registered by name (a name in use is replaced); none without its template.
  rt::GameObject* ShowArrow(rt::Vector3 pos, const std::string& name, TArrowType type);
  // An instance of the tutorial bundle's template under the parent at the position; none
  // without the template.
  rt::GameObject* AddArrow(rt::Vector3 position, const std::string& templateName, rt::GameObject* parent);
  void ClearArrow(const std::string& name);
  // An Arrow step's clearing: only field arrows (target types 1 and 2) are destroyed here; UI
  // indicators go with the indicator manager's despawn.
  void ClearArrow(const std::string& name, int32_t arrowTargetType);
  void ClearAllArrows();
  // The ArrowName of every Arrow step of the tutorial, in step order.
  std::vector<std::string> GetArrowKeys(int32_t tutorialId) const;
  // The yellow footprint (from "Etc/FlatTile") on the tile, sizeX by sizeY; one marker reused.
  void SetFlatTile(TileCoord startCoord, int32_t sizeX, int32_t sizeY);
  void HideFlatTile();
  // A Drag step's guide: a path of fewer than two points shows none.
  void MoveDragGuide(const std::vector<rt::Vector3>& posList, float duration, int32_t guideUItype,
                     int32_t drag_TargetItemId);
  // The drag guide: the indicator made at the first of the UI points, carrying the item's icon
  // when the guide type is 0 and an item is given, moved leg by leg (one duration each, its
  // effect on), then back to the first point at once (effect off), a pause of one duration, and
  // again, until cleared.
  void ShowDragGuide(const std::vector<rt::Vector3>& points, int32_t guideType, int32_t itemId, float duration);
  void AddDragGuide(rt::Vector3 point) { mPosList.push_back(point); }
  void StartMove(float duration);
  void ClearDragGuide();
  // After a reconnect: arrows, drag guide and click mask go (the running group is not restarted).
  void ResetByReconnect();
  rt::Ref<rt::GameObject> DragIndicator;
  bool StartDrag = false;
  std::vector<rt::Vector3> mPosList;
  void HideClickMask();
  void RemoveClickMask();
  void ResetButtons();
  // Every active button disabled (the editor's test).
  void SetDisableButtons();
  // Every tile of the list is a placed farm tile (an empty list: false).
  bool CheckPostion(const std::vector<TileCoord>& coords) const;

  // ---- the recording hooks (each acts only while a tutorial runs)
  void CheckTutorialItemSell(int32_t itemId);
  void CheckTutorialItemBuy(int32_t itemId);
  void CheckTutorialItemFarming(int32_t farmId);
  void CheckTutorialItemHarvestOne(int32_t itemId);
  void CheckTutorialItemHarvestNow(int32_t itemId);
  void CheckTutorial_ButtonClick(const std::string& objectName);
  // A purchase in the shop's edit circle: farm plots count, and the tile of the plot placed.
  void CheckTutorialFarmBuy(int32_t itemId, int32_t count, TileCoord placedTile);
  void SetResStatus(const rt::TypeInfo& resType) { SetResStatus(&resType, 200); }
  // The last successful response's type; any other result clears it.
  void SetResStatus(const rt::TypeInfo* resType, int32_t cmdResult);
  // A save response's reward: shown in the reward window when it asks for a popup (the money
  // that grew, the items added, their HUD counters frozen first), then applied to the player.
  void Onres_RewaraItem_Orvik(const SaveTutorialRes& res);

  // ---- progress
  void PlayNextStep(int32_t mStepId);
  void CheckMainRoomComplete(int32_t baseId);
  // The start, save and reward of the local mode (older commands through the local sender;
  // any result but 200 is logged and changes nothing).
  rt::Routine SaveTutorial(int32_t Tutorial_Base_Id, int32_t savePointId, bool isTutorialFinish);
  rt::Routine RequestRewardItem(int32_t Reward_Id);
  bool OnResCheckTutorial(int32_t cmdResult, const RES_TutorialStartCheck& data);
  bool OnResSaveTutorial(int32_t cmdResult, const RES_TutorialInfo& data);
  bool OnResRewardItem(int32_t cmdResult, const RES_Tutorial_RequestItem& data);

  // ---- authoring
  void AddSavePoint(int32_t spID);
  void RemoveSavePoint(int32_t spID);
  bool IsContains(int32_t spID) const;
  // The start conditions back into their JSON text, in their order.
  void SaveTutorialCondition();
  QmTutorialData* AddTutorialData();
  int32_t GetTutorialDataId() const;
  std::vector<QmTutorialData*> GetTutorialDataList() const;
  int32_t GetTutorialStepID(int32_t tutorialID) const;

  QmTutorialData* FindTutorial(int32_t tutorialId) const;
  const TutorialOpenCondition* FindCondition(int32_t baseId) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void Update() override;

 private:
  static inline rt::Ref<QmTutorialManager> m_instance;
  void LoadScripts();
  void BuildConditions();
  void Unsubscribe();
  // All save point ids, ascending.
  std::vector<int32_t> SortedSavePoints() const;
  rt::Routine StartBase(int32_t baseId, bool isWindow);
  int windowListener_ = -1;
  rt::Routine DragLoop(float duration);
  QmTaskGroup* MakeTutorialGroup();
  // The base's start once it is known to be due (the live check, or the local answer).
  void PlayBase(const TutorialOpenCondition& c, bool resumeTest);
  rt::RoutineHandle dragRoutine_;
};

// The field's loaded scene name (the scene start of the main tutorial).
std::string QmTutorialLoadedSceneName();
