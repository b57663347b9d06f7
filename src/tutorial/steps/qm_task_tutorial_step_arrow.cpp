/*
 * Runs two tutorial steps as coroutines: one puts up or clears a pointer at a target, the other
 * starts or stops a drag guide. The pointing step packs its stored numbers into an indicator
 * option, branches on the target kind, and writes the awaited target into the Constants::TUTO_*
 * globals; its clearing branch puts the long-touch lock, item id and button name back. The drag
 * step resolves parallel lists into UI points and hands them to the tutorial manager in one call.
 * Both steps use the same lookup of placed items, and scene objects are searched afresh on each
 * run rather than cached.
 */
#include "tutorial/steps/qm_task_tutorial_step_arrow.h"

#include <cmath>

#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task_utils.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_tutorial_step_save.h"
#include "tutorial/steps/qm_tutorial_windows.h"

RT_ENUM_NAMES(TDragGuideUIType, QM_ENUM_TDragGuideUIType);
RT_ENUM_NAMES(TDragPostionType, QM_ENUM_TDragPostionType);
RT_ROOT_RECORD(TutorialDragPoint, RT_FIELD(x), RT_FIELD(y))
RT_RECORD(QmTask_TutorialStep_Arrow, QmTask_TutorialStep, RT_FIELD(ShowArrow), RT_FIELD(RemoveAll), RT_FIELD(ArrowType),
          RT_FIELD(ArrowTargetType), RT_FIELD(Arrowdirection), RT_FIELD(ArrowAngle), RT_FIELD(AniState),
          RT_FIELD(ArrowOffset_X), RT_FIELD(ArrowOffset_Y), RT_FIELD(ArrowTargetTile_X), RT_FIELD(ArrowTargetTile_Y),
          RT_FIELD(ArrowTargetObj), RT_FIELD(ArrowTargetUI), RT_FIELD(ArrowTargetId), RT_FIELD(ArrowName),
          RT_FIELD(RemoveTargetName), RT_FIELD(ShowFlatTile), RT_FIELD(FlatTileSize_X), RT_FIELD(FlatTileSize_Y),
          RT_FIELD(despawnOption), RT_FIELD(arrowActiveDelay))
RT_RECORD(QmTask_TutorialStep_Drag, QmTask_TutorialStep, RT_FIELD(isStopDrag), RT_FIELD(drag_Duration),
          RT_FIELD(DragGuideUIType), RT_FIELD(drag_TargetItemId), RT_FIELD(DragTypeList), RT_FIELD(DragGuideTarget),
          RT_FIELD(DragGuideTargetItemId), RT_FIELD(TargetUI_Names))

using Quenmar::GameData::DBC_ItemData;

namespace {

// The registered name is the same text the constructor stores in TutorialType; change the two
// together.
const QmTaskRegistrar kArrowKind(
    QmTutorialStepRegistration<QmTask_TutorialStep_Arrow>("QmTask_TutorialStep_Arrow", QmTask_TutorialStep_Arrow::kTitle));
const QmTaskRegistrar kDragKind(
    QmTutorialStepRegistration<QmTask_TutorialStep_Drag>("QmTask_TutorialStep_Drag", QmTask_TutorialStep_Drag::kTitle));

// Null when no manager is instanced, without calling GET(), so each caller here has to handle
// null.
QmTutorialManager* Manager() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }

// Exact, case-sensitive comparison. Empty n2 and n3 are ignored, but n1 is always compared, so an
// empty n1 matches an object whose name is empty.
bool Matches(const std::string& name, const std::string& n1, const std::string& n2, const std::string& n3) {
  return name == n1 || (!n2.empty() && name == n2) || (!n3.empty() && name == n3);
}

// Prefers the widget on the object itself and falls back to one below it; null when there is
// neither.
rt::ui::UIWidget* WidgetOf(rt::GameObject* go) {
  if (auto* widget = go->GetComponent<rt::ui::UIWidget>()) return widget;
  return go->GetComponentInChildren<rt::ui::UIWidget>();
}

bool OnCommonLayer(const rt::GameObject* go) { return go->Layer() == rt::LayerMask::NameToLayer("UI_Common"); }

// Flattens the tile's world point to z = 0 before converting it to UI space. Without a tile
// manager the result is the zero vector, the same value an unresolved drag point has.
rt::Vector3 FieldPointToUi(TileCoord tile) {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!tiles) return {};
  rt::Vector3 world = tiles->GetWorldPosByTileCoord(tile, eQmFieldZValue::Zero);
  world.z = 0;
  return QmUtil::CalcWorldToNgui(world);
}

}  // namespace

bool QmTutorialFindItemCoord(int32_t itemId, TileCoord& coord) {
  // Written before any early return, so a failed lookup leaves (0, 0) and not the caller's old
  // value.
  coord = TileCoord(0, 0);
  const ObjectManager* objects = ObjectManager::instance();
  if (itemId == 0 || !objects) return false;
  const std::vector<QmPlacementObject*> placed = objects->GetFurnituresByItemId(itemId);
  // Only the first placed object counts; with several of the same item the others are never looked
  // at.
  if (placed.empty() || !placed.front()) return false;
  coord = placed.front()->MyCoord();
  return true;
}

rt::ui::UIWidget* QmTutorialFindButton(const std::string& n1, const std::string& n2, const std::string& n3) {
  rt::ui::UIWidget* found = nullptr;
  // No early exit: a later match replaces an earlier one, but a match without a widget leaves the
  // earlier result standing. Null means no match had a widget.
  for (QmUIButton* button : rt::FindObjectsOfType<QmUIButton>())
    if (Matches(button->GetGameObject()->Name(), n1, n2, n3))
      if (rt::ui::UIWidget* widget = WidgetOf(button->GetGameObject())) found = widget;
  return found;
}

// ---- Arrow

std::string QmTask_TutorialStep_Arrow::GuiDesc() const { return rt::Format("{0}", {std::string(" ")}); }

// The casts do no range check, so the stored numbers have to be valid values of their enums.
TIndicatorOption QmTask_TutorialStep_Arrow::MakeOption() const {
  TIndicatorOption option;
  option.ArrowType = static_cast<TArrowType>(ArrowType);
  option.Arrowdirection = static_cast<TArrowDirection>(Arrowdirection);
  option.ArrowOffset = rt::Vector2(static_cast<float>(ArrowOffset_X), static_cast<float>(ArrowOffset_Y));
  option.ArrowAngle = ArrowAngle;
  option.AniState = static_cast<QmUITweenAnimPlayer::eTweenSelfState>(AniState);
  return option;
}

QmTutorialArrowCtrl* QmTask_TutorialStep_Arrow::SpawnArrow(TileCoord coord) {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  // Without a tile manager the arrow is still requested, at the world origin.
  rt::Vector3 world = tiles ? tiles->GetWorldPosByTileCoord(coord, eQmFieldZValue::Zero) : rt::Vector3{};
  world.z = 0;
  return SpawnArrow(world, ArrowName);
}

QmTutorialArrowCtrl* QmTask_TutorialStep_Arrow::SpawnArrow(rt::Vector3 pos, const std::string& name) {
  QmTutorialManager* m = Manager();
  rt::GameObject* go = m ? m->ShowArrow(pos, name, static_cast<TArrowType>(ArrowType)) : nullptr;
  // On failure ArrowObject keeps its previous value; it is replaced only when a new arrow
  // component was added.
  if (!go) return nullptr;
  auto* arrow = go->AddComponent<QmTutorialArrowCtrl>();
  ArrowObject = arrow;
  return arrow;
}

// Switches the arrow on at once, so for a placed object arrowActiveDelay postpones the input
// target and not the arrow. The angle comes from the field, which is also what MakeOption copied
// into the option.
void QmTask_TutorialStep_Arrow::SetUpFieldArrow(QmTutorialArrowCtrl* arrow, TileCoord coord, const TIndicatorOption& option) {
  arrow->myCoord = coord;
  arrow->SetAttatchField(true);
  arrow->SetDirection(option.Arrowdirection);
  arrow->SetArrowAngle(ArrowAngle);
  arrow->SetActive(true);
  arrow->SetOffset(option.ArrowOffset.x, option.ArrowOffset.y);
  arrow->SetCoord(coord);
}

rt::ui::UIWidget* QmTask_TutorialStep_Arrow::SetButtonStatus(const std::string& n1, const std::string& n2,
                                                            const std::string& n3) {
  QmTutorialManager* m = Manager();
  rt::ui::UIWidget* found = nullptr;
  // The name test comes before the layer test, so a matching button on "UI_Common" is enabled too,
  // while other buttons on that layer keep the state they had.
  for (QmUIButton* button : rt::FindObjectsOfType<QmUIButton>()) {
    rt::GameObject* go = button->GetGameObject();
    if (Matches(go->Name(), n1, n2, n3)) {
      button->SetIsEnabled(true);
      // A matching button without a widget is still enabled but does not change the result, so
      // null does not prove that no button matched.
      if (rt::ui::UIWidget* widget = WidgetOf(go)) found = widget;
    } else if (!OnCommonLayer(go)) {
      // With a manager the button goes through its record; without one it is simply switched off
      // here and nothing is noted.
      if (m) m->AddDisabledButton(button);
      else button->SetIsEnabled(false);
    }
  }
  return found;
}

// Identifies a button by what it displays instead of by its object name. If several buttons show
// the icon, all are enabled and the last one with a widget is returned.
rt::ui::UIWidget* QmTask_TutorialStep_Arrow::SearchIconButton(const std::string& iconId) {
  QmTutorialManager* m = Manager();
  rt::ui::UIWidget* found = nullptr;
  for (QmUIButton* button : rt::FindObjectsOfType<QmUIButton>()) {
    rt::GameObject* go = button->GetGameObject();
    bool shows = false;
    // One matching sprite is enough; sprites checked later never take the match back.
    for (rt::ui::UISprite* sprite : go->GetComponentsInChildren<rt::ui::UISprite>())
      if (sprite->spriteName() == iconId) shows = true;
    if (shows) {
      button->SetIsEnabled(true);
      if (rt::ui::UIWidget* widget = WidgetOf(go)) found = widget;
    } else if (!OnCommonLayer(go)) {
      if (m) m->AddDisabledButton(button);
    }
  }
  return found;
}

rt::Routine QmTask_TutorialStep_Arrow::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // While skipping, the step only lets two frames pass: no arrow, button or TUTO_* value is
  // touched.
  if (QmTutorialSkipping()) {
    rt::Routine wait = QmTutorialWaitFrames(2);
    co_await wait;
    co_return;
  }
  // Runs before the branch, so a HOLD step that clears also passes here, and Clear() then sets the
  // lock back to true. After showing a guide, this step leaves it false.
  if (static_cast<TArrowType>(ArrowType) == TArrowType::HOLD) Constants::TUTO_LOCK_LONGTOUCH = false;
  const TIndicatorOption option = MakeOption();
  if (ShowArrow) {
    rt::Routine show = ShowGuide(option);
    co_await show;
  } else {
    rt::Routine clear = Clear();
    co_await clear;
  }
}

// Most kinds place the guide, wait arrowActiveDelay, and only then publish the awaited target. The
// option is taken by value so that it lives in this coroutine's frame across the waits; the
// pointers to it passed below are good only until the routine ends.
rt::Routine QmTask_TutorialStep_Arrow::ShowGuide(TIndicatorOption option) {
  const eQmIndicatorOption despawn = static_cast<eQmIndicatorOption>(despawnOption);
  switch (ArrowTargetType) {
    case TArrowTargetType::FIELD_COORD: {
      const TileCoord tile(ArrowTargetTile_X, ArrowTargetTile_Y);
      if (QmTutorialArrowCtrl* arrow = SpawnArrow(tile)) SetUpFieldArrow(arrow, tile, option);
      // Independent of the arrow: the flat tile is set even if no arrow could be spawned.
      if (ShowFlatTile)
        if (QmTutorialManager* m = Manager()) m->SetFlatTile(tile, FlatTileSize_X, FlatTileSize_Y);
      break;
    }
    case TArrowTargetType::FIELD_OBJECT: {
      TileCoord tile;
      // Item 0 or an item that is not placed ends the kind here: no arrow, no delay, and the
      // target ids stay as they were.
      if (!QmTutorialFindItemCoord(ArrowTargetObj, tile)) break;
      if (QmTutorialArrowCtrl* arrow = SpawnArrow(tile)) SetUpFieldArrow(arrow, tile, option);
      rt::Routine delay = QmTutorialWaitSeconds(arrowActiveDelay);
      co_await delay;
      const bool hold = static_cast<TArrowType>(ArrowType) == TArrowType::HOLD;
      // Exactly one of the two ids is armed and the other zeroed. With ArrowTargetObj 501, HOLD
      // gives 0 and 501, any other arrow type gives 501 and 0.
      Constants::TUTO_TargetItemId = hold ? 0 : ArrowTargetObj;
      Constants::TUTO_LongTouch_TargetItemId = hold ? ArrowTargetObj : 0;
      break;
    }
    case TArrowTargetType::UI_BUTTON_NAME: {
      // Done before the delay, so the other buttons are already off while the indicator is still
      // hidden. The row kinds below restrict buttons after the delay instead.
      rt::ui::UIWidget* target = SetButtonStatus(ArrowTargetUI);
      QmUIIndicator* indicator = nullptr;
      if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get(); indicators && target)
        indicator = indicators->SpawnIndicator(target, eQmIndicatorOption::IgnorePanelClipping, &option);
      // The indicator may be gone by the end of the delay, so it is fetched again through this
      // reference instead of using the raw pointer after the wait.
      rt::Ref<QmUIIndicator> shown(indicator);
      if (indicator) indicator->GetGameObject()->SetActive(false);
      rt::Routine delay = QmTutorialWaitSeconds(arrowActiveDelay);
      co_await delay;
      if (QmUIIndicator* i = shown.Get()) i->GetGameObject()->SetActive(true);
      // Set even when no button matched and no indicator was spawned.
      Constants::TUTO_Target_ButtonName = ArrowTargetUI;
      break;
    }
    case TArrowTargetType::UI_ITEM: {
      QmTutorialWindows::FocusShopItem(ArrowTargetId, despawn);
      rt::Routine delay = QmTutorialWaitSeconds(arrowActiveDelay);
      co_await delay;
      Constants::TUTO_TargetItemId = ArrowTargetId;
      // Overwrites the step's own field, so a name configured for this kind is lost. The "(Clone)"
      // ending has to stay because names are compared whole. Every row button with one of these
      // names is enabled, not just the item's; TUTO_TargetItemId carries which item is meant.
      ArrowTargetUI = "Shop_Craft_LayoutItem(Clone)";
      SetButtonStatus(ArrowTargetUI, "Shop_Set_LayoutItem(Clone)", "Shop_LayoutItem(Clone)");
      break;
    }
    case TArrowTargetType::UI_CRAFTING: {
      QmTutorialWindows::FocusCraftRow(ArrowTargetId, despawn, option);
      rt::Routine delay = QmTutorialWaitSeconds(arrowActiveDelay);
      co_await delay;
      Constants::TUTO_TargetItemId = ArrowTargetId;
      ArrowTargetUI = "Craft_Select_LayoutItem(Clone)";
      SetButtonStatus(ArrowTargetUI);
      break;
    }
    case TArrowTargetType::UI_FARMING: {
      QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get();
      // A farming list that is not there only skips the focusing; the delay, the target id and the
      // button pass still happen.
      if (windows && windows->IsHaveWindow(eQmWindowType::Farming_Bottom_List))
        if (auto* list = windows->GetWindow<QmUIWindowFarmingBottomList>(eQmWindowType::Farming_Bottom_List,
                                                                         "QmUIWindowFarmingBottomList")) {
          list->FocusIndicatorByFarmID(ArrowTargetId, despawn);
          list->ClearIndicator(&option);
        }
      rt::Routine delay = QmTutorialWaitSeconds(arrowActiveDelay);
      co_await delay;
      Constants::TUTO_TargetItemId = ArrowTargetId;
      ArrowTargetUI = "Farming_Layoutitem(Clone)";
      SetButtonStatus(ArrowTargetUI);
      break;
    }
    case TArrowTargetType::UI_ICON: {
      // An item without a row has no icon to wait for.
      const DBC_ItemData* item = DBC_ItemData::GetData(ArrowTargetId, false);
      if (!item || item->IconId().empty()) break;
      // Copied so that the search, which spans frames, does not depend on the row pointer.
      const std::string icon = item->IconId();
      rt::ui::UIWidget* target = nullptr;
      // Scans all buttons again each frame, because the wanted one may appear later; buttons that
      // turn up meanwhile without the icon are disabled as well. Only a match with a widget ends
      // the loop, and even an immediate match is followed by one frame's wait.
      while (true) {
        target = SearchIconButton(icon);
        rt::Routine tick = QmTutorialWaitFrames(1);
        co_await tick;
        if (target) break;
      }
      // This kind uses no arrowActiveDelay and sets no TUTO_* target.
      if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get())
        if (QmUIIndicator* indicator = indicators->SpawnIndicator(target, eQmIndicatorOption::IgnorePanelClipping, &option))
          indicator->GetGameObject()->SetActive(true);
      break;
    }
  }
  // Reached by the early breaks too, so the routine waits at least once whatever the target kind.
  co_await rt::WaitForEndOfFrame{};
}

rt::Routine QmTask_TutorialStep_Arrow::Clear() {
  if (QmTutorialManager* m = Manager()) {
    if (RemoveAll) {
      m->ClearAllArrows();
      // The flat tile goes only with RemoveAll; removing one arrow by name leaves it in place.
      m->HideFlatTile();
    } else {
      // Looks for RemoveTargetName, not ArrowName, together with the number of this step's
      // ArrowTargetType, so a clearing step has to carry both.
      m->ClearArrow(RemoveTargetName, static_cast<int32_t>(ArrowTargetType));
    }
  }
  // Panel indicators are all despawned, even when only one named arrow was to go.
  if (QmUIPanelIndicatorMgr* indicators = QmUIPanelIndicatorMgr::Get()) indicators->DespawnAll();
  Constants::TUTO_LOCK_LONGTOUCH = true;
  Constants::TUTO_TargetItemId = 0;
  Constants::TUTO_Target_ButtonName.clear();
  ArrowObject = nullptr;
  co_await rt::WaitForEndOfFrame{};
}

// ---- Drag

std::string QmTask_TutorialStep_Drag::GuiDesc() const { return rt::Format("{0}", {std::string(" ")}); }

rt::ui::UIWidget* QmTask_TutorialStep_Drag::GetUIItem(const std::string& n1, const std::string& n2,
                                                      const std::string& n3) const {
  return QmTutorialFindButton(n1, n2, n3);
}

// Returns the matching sprite itself as the widget, with no search among children as for buttons.
// The last match wins; null if there is none.
rt::ui::UIWidget* QmTask_TutorialStep_Drag::GetUISprite(const std::string& n1, const std::string& n2,
                                                        const std::string& n3) const {
  rt::ui::UIWidget* found = nullptr;
  for (rt::ui::UISprite* sprite : rt::FindObjectsOfType<rt::ui::UISprite>())
    if (Matches(sprite->GetGameObject()->Name(), n1, n2, n3)) found = sprite;
  return found;
}

// DragTypeList sets the number of points, and the other lists are read at the same index. A
// shorter list is padded with (0, 0), item 0 or an empty name, so each list only needs entries up
// to the last index that uses it.
std::vector<rt::Vector3> QmTask_TutorialStep_Drag::BuildPoints() const {
  std::vector<rt::Vector3> points;
  for (size_t i = 0; i < DragTypeList.size(); ++i) {
    rt::Vector3 point{};
    const TutorialDragPoint target = i < DragGuideTarget.size() ? DragGuideTarget[i] : TutorialDragPoint{};
    const std::string name = i < TargetUI_Names.size() ? TargetUI_Names[i] : std::string();
    switch (DragTypeList[i]) {
      case TDragPostionType::Coord:
        // Truncation is toward zero: (3.7, 5.2) becomes tile (3, 5), and -0.5 becomes 0.
        point = FieldPointToUi(TileCoord(static_cast<int32_t>(std::trunc(target.x)), static_cast<int32_t>(std::trunc(target.y))));
        break;
      case TDragPostionType::Position: point = QmUtil::CalcWorldToNgui(rt::Vector3{target.x, target.y, 0}); break;
      case TDragPostionType::ItemId: {
        TileCoord tile;
        const int32_t itemId = i < DragGuideTargetItemId.size() ? DragGuideTargetItemId[i] : 0;
        if (QmTutorialFindItemCoord(itemId, tile)) point = FieldPointToUi(tile);
        break;
      }
      case TDragPostionType::UIButtonName:
        // A widget's position is used as it stands, without the world-to-UI conversion the field
        // targets go through.
        if (rt::ui::UIWidget* widget = GetUIItem(name)) point = widget->GetTransform()->Position();
        break;
      case TDragPostionType::UISpriteName:
        if (rt::ui::UIWidget* widget = GetUISprite(name)) point = widget->GetTransform()->Position();
        break;
    }
    // Pushed even when unresolved, so point i always belongs to entry i of DragTypeList.
    points.push_back(point);
  }
  return points;
}

rt::Routine QmTask_TutorialStep_Drag::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  QmTutorialManager* m = Manager();
  if (isStopDrag) {
    if (m) m->ClearDragGuide();
  } else if (m) {
    // The points are computed once, here, so this step does not follow targets that move later. It
    // does not wait for the drag either: it ends a frame later, and a step with isStopDrag takes
    // the guide away.
    m->MoveDragGuide(BuildPoints(), drag_Duration, static_cast<int32_t>(DragGuideUIType), drag_TargetItemId);
  }
  co_await rt::NextFrame{};
}
