/*
 * Keeps a record for each balloon, found by kind and then by key, and lends it a pooled widget.
 * AddBalloon fills the record, and placing it spawns the widget when there is none; LateUpdate
 * then maps the records' field points to the UI again while the game is being played. Closing
 * either plays the hide tween, leaving removal to the record's callback, or removes the record at
 * once. Taps on the default balloons are routed by kind to the features seam or to a UI mode.
 * Widget code can run inside a spawn, tween or despawn, so several methods copy or collect records
 * before calling it.
 */
#include "field_overlay/qm_ui_panel_field_balloon.h"

#include <exception>
#include <vector>

#include "context/field/qm_field_world.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/placement/object_manager.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "foundation/debug/qm_layers.h"
#include "foundation/util/qm_util_crash.h"
#include "gamedata/world/zone_list.h"
#include "integration/qm_game_flow_port.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/same_bits.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/util/qm_field_to_ui_mapping.h"
#include "ui_base/framework/util/qm_util_tween_players.h"

RT_ROOT_RECORD(QmUIPanelFieldBalloon, RT_FIELD(Button_OpenZone), RT_FIELD(Button_EditZone), RT_FIELD(UI_UpgradeProgress),
               RT_FIELD(Button_DefaultBalloonIcon), RT_FIELD(Dialog), RT_FIELD(FriendVisitHeartBalloon),
               RT_FIELD(ShortCutBalloon), RT_FIELD(UILink_Balloon), RT_FIELD(Button_Cash_Food),
               RT_FIELD(Indicator_Inven_Free), RT_FIELD(Button_SummonNPC_Spawn), RT_FIELD(Button_SummonNPC_Despawn),
               RT_FIELD(AmpouleBalloon), RT_FIELD(ObjectXBalloon), RT_FIELD(HottimeEventBalloon),
               RT_FIELD(ExploreBalloon))
RT_COMPONENT(QmUIPanelFieldBalloon)

using K = QmBalloonKind;
using Quenmar::GameData::DBC_ZoneList;

namespace {

// The panel that woke last, or null. The static entry points check it before use.
QmUIPanelFieldBalloon* gInstance = nullptr;

// Both values are static and outlive a panel, so the field reset has to put them back by hand.
RT_GLOBAL_RESET(kQmResetStageField, "QmUIPanelFieldBalloon", [] {
  gInstance = nullptr;
  QmUIPanelFieldBalloon::IsDestroyAllDespawned = true;
});

class NoFeatures final : public QmNoFieldBalloonFeatures {};

// Uses the template's child of that name when it has one, so a node is created only the first
// time.
rt::Transform* ChildNode(rt::GameObject* parent, const char* name) {
  if (rt::Transform* found = parent->GetTransform()->Find(name)) return found;
  rt::GameObject* node = rt::GameObject::Create(name);
  node->GetTransform()->SetParent(parent->GetTransform(), false);
  return node->GetTransform();
}

bool IsPlaying() {
  const eQmGameStatus status = GameFlowSeam().Get().CurrentStatus();
  return status == eQmGameStatus::PlayingTutorial || status == eQmGameStatus::Playing;
}

}  // namespace

// The seam is a local static, built on first use, so it does not depend on the order in which
// other statics are built. Its default is an implementation without features, which lets the taps
// call it without a null check.
rt::Seam<IQmFieldBalloonFeatures>& FieldBalloonFeaturesSeam() {
  static rt::Seam<IQmFieldBalloonFeatures> seam("IQmFieldBalloonFeatures", "room objects",
                                                []() -> std::shared_ptr<IQmFieldBalloonFeatures> {
                                                  return std::make_shared<NoFeatures>();
                                                });
  return seam;
}
RT_SEAM_AT_START(FieldBalloonFeaturesSeam);

QmUIPanelFieldBalloon* QmUIPanelFieldBalloon::Get() { return gInstance; }

// Whoever shows the panel again (the panorama's end, the screenshot window) shows it only in the
// normal view: the carpet and flat views keep it hidden.
void QmUIPanelFieldBalloon::SetFieldBalloonActive(bool active) {
  // With no object manager the view counts as normal, so the caller's wish alone decides.
  ObjectManager* registry = ObjectManager::instance();
  const bool normalView = !registry || registry->CurrentViewMode == ViewModeType::NORMAL;
  if (gInstance) gInstance->GetGameObject()->SetActive(active && normalView);
}

void QmUIPanelFieldBalloon::Awake() {
  gInstance = this;
  viewModes_ = ObjectManager::OnViewModeSwitched().Connect(
      [this](ViewModeType mode) { GetGameObject()->SetActive(mode == ViewModeType::NORMAL); });
  // Removes every SHORTCUT balloon at once, without playing a hide tween.
  shortcutBackKey_ = QmUIShortCutBalloon::OnBackKeyPressed().Connect([this] { RemoveBalloon(QmBalloonKind::SHORTCUT); });
  MyPanel = GetComponent<rt::ui::UIPanel>();
  // Widgets in use and spare ones hang under separate nodes, and the spare node is parked at the
  // pool's position for unused items. Both have to be set before the first spawn.
  BalloonPool.SetUseAttachNode(ChildNode(GetGameObject(), "UseNode"));
  rt::Transform* spare = ChildNode(GetGameObject(), "UnUseNode");
  BalloonPool.SetUnUseAttachNode(spare);
  spare->SetPosition(QmUIPool::UnUsedItemWorldPos);
}

void QmUIPanelFieldBalloon::OnDestroy() {
  // A newer panel may have woken before this one is destroyed; its pointer must survive.
  if (gInstance == this) gInstance = nullptr;
}

// Several kinds can share one template, such as the three exploration kinds. An unset reference
// gives null, and SpawnBalloon then makes no widget.
rt::GameObject* QmUIPanelFieldBalloon::TemplateOf(QmBalloonKind kind) const {
  switch (kind) {
    case K::FRIENDHEART: return FriendVisitHeartBalloon.Get();
    case K::FRIENDCASHFOOD: return Button_Cash_Food.Get();
    case K::INVENFREE: return Indicator_Inven_Free.Get();
    case K::SUMMONNPC: return Button_SummonNPC_Spawn.Get();
    case K::UNSUMMONNPC: return Button_SummonNPC_Despawn.Get();
    case K::AMPOULE: return AmpouleBalloon.Get();
    case K::NOTARGETUSEITEM: return ObjectXBalloon.Get();
    case K::EDITMODE_ZONE: return Button_EditZone.Get();
    case K::HOTTIMEEVENT: return HottimeEventBalloon.Get();
    case K::AIRBALLOONREADY:
    case K::VOYAGEREADY:
    case K::ADVENTURECOMPLETE: return ExploreBalloon.Get();
    case K::DIALOG: return Dialog.Get();
    case K::UPGRADEPROGRESS: return UI_UpgradeProgress.Get();
    case K::ZONEOPEN: return Button_OpenZone.Get();
    case K::SHORTCUT: return ShortCutBalloon.Get();
    case K::UI_LINK:
    case K::CRAFTING: return UILink_Balloon.Get();
    default: return Button_DefaultBalloonIcon.Get();  // the default kinds, and any kind outside the table
  }
}

// ---- adding and spawning

QmUIPanelFieldBalloon::Record QmUIPanelFieldBalloon::AddBalloon(
    QmBalloonKind kind, int64_t uniqueKey, int32_t srcLayer, rt::Vector3 worldPos, eTweenSelfState tweenSelfState,
    QmUIFieldBalloon::_OnClick onClick, QmUIFieldBalloon::_OnTweenEnableComplete onTweenEnabled,
    QmUIFieldBalloon::_OnTweenDisableComplete onTweenDisabled, bool effectOn) {
  // One record exists per kind and key. The index operators create missing entries, and a second
  // call for the same pair refills the existing record instead of adding another.
  KeyMap& keys = KindDic[kind];
  Record& slot = keys[uniqueKey];
  if (!slot) {
    slot = std::make_shared<QmUIFieldBalloonInfo>();
    slot->Kind = kind;
    slot->UniqueKey = uniqueKey;
  }
  // The copy keeps the record alive and replaces the reference into the map, which could go stale:
  // Init, a spawn or a tween that completes at once may run code that removes the entry.
  const Record info = slot;
  info->SrcLayer = srcLayer;
  info->SrcWorldPos = worldPos;
  info->OnClick = std::move(onClick);
  info->OnTweenEnabled = std::move(onTweenEnabled);
  info->OnTweenDisabled = std::move(onTweenDisabled);
  info->IsEffectOn = effectOn;
  // Adding a balloon again rescues it from the next DoRemoveByFlag.
  info->IsRemoveFlag = false;
  // A widget that stays gets the new callbacks too.
  if (info->Balloon)
    info->Balloon->Init(kind, uniqueKey, info->OnClick, info->OnTweenEnabled, info->OnTweenDisabled, effectOn);
  // Places the record at once and spawns a missing widget, so the tween below has something to
  // play on. If no widget can be made, the record is still kept and returned.
  UpdateBalloonTransform(*info);
  if (tweenSelfState != eTweenSelfState::None && tweenSelfState != eTweenSelfState::Max && info->Balloon)
    info->Balloon->SetTweenSelfAnimation(tweenSelfState);
  return info;
}

// Takes a widget from the pool, fills in what is particular to its kind, then gives it the shared
// key and callbacks through Init. A template without the expected widget class skips only the
// particular part.
QmUIFieldBalloon* QmUIPanelFieldBalloon::SpawnBalloon(QmBalloonKind kind, int64_t uniqueKey, rt::Vector3 localPos,
                                                      QmUIFieldBalloon::_OnClick onClick,
                                                      QmUIFieldBalloon::_OnTweenEnableComplete onTweenEnabled,
                                                      QmUIFieldBalloon::_OnTweenDisableComplete onTweenDisabled,
                                                      bool effectOn) {
  rt::GameObject* tpl = TemplateOf(kind);
  if (!tpl) return nullptr;
  // The kind goes to the pool along with the template. Despawn has to give the widget back with
  // the same kind.
  auto* widget = BalloonPool.UseItem<QmUIFieldBalloon>(tpl, localPos, static_cast<int32_t>(kind));
  if (!widget) return nullptr;
  switch (kind) {
    case K::EDITMODE_ZONE:
      if (auto* zone = dynamic_cast<QmUIZoneEditFieldBalloon*>(widget)) {
        // For this kind the key is the zone's id; a zone missing from the table gets an empty
        // name.
        const auto* row = DBC_ZoneList::GetData(static_cast<int32_t>(uniqueKey), false);
        zone->SetData(static_cast<int32_t>(uniqueKey), row ? row->Name() : std::string(), false);
      }
      break;
    case K::AIRBALLOONREADY:
    case K::VOYAGEREADY:
    case K::ADVENTURECOMPLETE:
      if (auto* explore = dynamic_cast<QmUIExploreFieldBalloon*>(widget)) explore->InitSetting(kind);
      break;
    case K::UPGRADEPROGRESS:
      if (auto* upgrade = dynamic_cast<QmUIUpgradeProgressFieldBalloon*>(widget)) upgrade->SetUpgradeProgressInfo(uniqueKey);
      break;
    case K::ZONEOPEN:
      if (auto* open = dynamic_cast<QmUIZoneOpenFieldBalloon*>(widget)) open->SetUniqueKey(uniqueKey);
      break;
    default: break;
  }
  widget->Init(kind, uniqueKey, std::move(onClick), std::move(onTweenEnabled), std::move(onTweenDisabled), effectOn);
  widget->GetTransform()->SetLocalPosition(localPos);
  return widget;
}

// Maps a single point directly; the overload below shares one mapping between many points.
void QmUIPanelFieldBalloon::UpdateBalloonTransform(QmUIFieldBalloonInfo& info) {
  PlaceBalloon(info, QmUtil::CalcWorldToNgui(info.SrcWorldPos));
}

void QmUIPanelFieldBalloon::UpdateBalloonTransform(QmUIFieldBalloonInfo& info, QmUtil::FieldToUiMapping& toUi) {
  // A new widget's own code ran; it may have touched the cameras.
  if (PlaceBalloon(info, toUi.MapAfterMoves(info.SrcWorldPos))) toUi.Refind();
}

bool QmUIPanelFieldBalloon::PlaceBalloon(QmUIFieldBalloonInfo& info, rt::Vector3 ui) {
  // The mapped point is in world space, while widgets are placed locally under this panel.
  return PlaceBalloonAt(info, GetTransform()->WorldToLocalMatrix().MultiplyPoint3x4(ui));
}

// Returns true when the widget was missing and a spawn was tried, even if none came of it. Callers
// take this as the sign to look for the cameras again.
bool QmUIPanelFieldBalloon::PlaceBalloonAt(QmUIFieldBalloonInfo& info, rt::Vector3 local) {
  const bool spawn = !info.Balloon;
  if (spawn)
    info.Balloon = SpawnBalloon(info.Kind, info.UniqueKey, {local.x, local.y, 0}, info.OnClick, info.OnTweenEnabled,
                                info.OnTweenDisabled, info.IsEffectOn);
  // The spawn used a depth of 0; this sets the full position, and it also moves a widget that
  // already existed.
  if (info.Balloon) info.Balloon->GetTransform()->SetLocalPosition(local);
  return spawn;
}

void QmUIPanelFieldBalloon::UpdateAllBalloonTransforms() {
  // Between the points only placements change (this panel's and the widgets'), which the
  // mapping compares by stamp; a spawn asks it to look for the cameras again. The first point
  // looks for and compares the cameras as a fresh mapping would.
  toUi_.Refind();
  // The panel itself moves to where the field's origin lands. If a camera move shifts the origin
  // from (3, 2) to (4, 2) and a balloon's point from (5, 6) to (6, 6), then under an unscaled,
  // unturned panel its local place stays (2, 4) and the widget needs no write. The move has to
  // come before the panel's matrix and stamp are read.
  const rt::Vector3 origin = toUi_.Map(rt::Vector3::Zero());
  rt::Transform* t = GetTransform();
  t->SetPosition({origin.x, origin.y, t->Position().z});
  // Until a widget spawns or a set moves one, everything the mapping reads is as the first point
  // found it: a record last mapped through views of this stamp and this placement of the panel,
  // from the same field point, maps to the point it got then.
  bool still = true;
  for (auto& [kind, keys] : KindDic)
    for (auto& [key, record] : keys) {
      if (!record) continue;
      QmUIFieldBalloonInfo& info = *record;
      QmUIFieldBalloonInfo::Placed& last = info.LastPlaced;
      QmUIFieldBalloon* widget = info.Balloon.Get();
      rt::Vector3 local;
      // The remembered point is reused only if the views, the panel's placement and the field
      // point are all the same as when it was computed. Comparing bits catches even the smallest
      // change.
      if (still && widget && last.views == toUi_.ViewsStamp() && last.panel == t->ChangeStamp() &&
          rt::SameBits(last.from, info.SrcWorldPos)) {
        local = last.local;
      } else {
        const rt::Vector3 ui = toUi_.MapAfterMoves(info.SrcWorldPos);
        // The two stamps and the field point are the key to the remembered local point. All four
        // must be stored together, or a later pass could reuse a point that belongs to another
        // view.
        last.panel = t->ChangeStamp();
        local = t->WorldToLocalMatrix().MultiplyPoint3x4(ui);
        last.views = toUi_.ViewsStamp();
        last.from = info.SrcWorldPos;
        last.local = local;
        // Also reached after DespawnBalloon, which keeps the record: the next pass gives it a new
        // widget. A record whose spawn fails is tried again on each pass.
        if (!widget) {
          // A new widget's own code ran; it may have touched the cameras.
          if (PlaceBalloonAt(info, local)) toUi_.Refind();
          still = false;
          continue;
        }
      }
      rt::Transform* placed = widget->GetTransform();
      // Skipping an equal position avoids a needless write, which would also end the reuse for the
      // rest of this pass.
      if (rt::SameBits(placed->LocalPosition(), local)) continue;
      placed->SetLocalPosition(local);
      still = false;  // a camera could hang below a widget
    }
}

// Runs after the ordinary updates, so it sees where they left the camera and the records. Outside
// play the balloons keep their last places, though AddBalloon still places its own.
void QmUIPanelFieldBalloon::LateUpdate() {
  if (IsPlaying()) UpdateAllBalloonTransforms();
}

// ---- lookups

QmUIPanelFieldBalloon::Record QmUIPanelFieldBalloon::GetBalloonInfo(QmBalloonKind kind, int64_t uniqueKey) const {
  // Find creates nothing, unlike the index operators in AddBalloon, so asking for an unknown
  // balloon leaves the maps as they were.
  const KeyMap* keys = KindDic.Find(kind);
  if (!keys) return nullptr;
  const Record* info = keys->Find(uniqueKey);
  return info ? *info : nullptr;
}

QmUIFieldBalloon* QmUIPanelFieldBalloon::GetBallon(QmBalloonKind kind, int64_t uniqueKey) const {
  const Record info = GetBalloonInfo(kind, uniqueKey);
  return info ? info->Balloon.Get() : nullptr;
}

// ---- closing and removing

void QmUIPanelFieldBalloon::Despawn(QmUIFieldBalloonInfo& info) {
  if (QmUIFieldBalloon* widget = info.Balloon.Get())
    BalloonPool.UnUseItem<QmUIFieldBalloon>(widget, static_cast<int32_t>(info.Kind));
  info.Balloon = nullptr;
}

// True means that a record was there, with or without a widget. No hide tween is played.
bool QmUIPanelFieldBalloon::RemoveBalloon(QmBalloonKind kind, int64_t uniqueKey) {
  KeyMap* keys = KindDic.Find(kind);
  if (!keys) return false;
  Record* slot = keys->Find(uniqueKey);
  if (!slot) return false;
  // Holds the record until the end, even if code run by the despawn drops it from the map.
  const Record info = *slot;
  if (info) Despawn(*info);
  keys->Remove(uniqueKey);
  return true;
}

bool QmUIPanelFieldBalloon::RemoveBalloon(QmBalloonKind kind) {
  KeyMap* keys = KindDic.Find(kind);
  if (!keys) return false;
  // The whole map is taken out first, so code run by a despawn finds the kind already gone and
  // cannot disturb this walk.
  KeyMap gone = std::move(*keys);
  KindDic.Remove(kind);
  for (auto& [key, info] : gone)
    if (info) Despawn(*info);
  return true;
}

bool QmUIPanelFieldBalloon::CloseBalloon(QmBalloonKind kind, int64_t uniqueKey) {
  return CloseBalloon(GetBalloonInfo(kind, uniqueKey));
}

// The hide callback decides the way out. With one, the hide tween plays and the record stays until
// the callback removes it; without one, the record goes at once. False means there was no widget
// to close, and the record is then left alone.
bool QmUIPanelFieldBalloon::CloseBalloon(const Record& info) {
  if (!info || !info->Balloon) return false;
  if (!info->OnTweenDisabled) return RemoveBalloon(info->Kind, info->UniqueKey);
  info->Balloon->SetTweenSelfAnimation(eTweenSelfState::Disable);
  return true;
}

void QmUIPanelFieldBalloon::CloseBalloonAll(QmBalloonKind kind) {
  KeyMap* keys = KindDic.Find(kind);
  if (!keys) return;
  std::vector<int64_t> removeNow;
  std::vector<Record> hide;
  for (auto& [key, info] : *keys) {
    if (!info) continue;
    // A record with a hide callback but no widget stays, since nothing can play its tween. One
    // without a callback is removed even when it has no widget.
    if (info->OnTweenDisabled) {
      if (info->Balloon) hide.push_back(info);
    } else {
      removeNow.push_back(key);
    }
  }
  // The walk only collects: a disable tween of no duration removes its record at once.
  for (const Record& info : hide)
    if (info->Balloon) info->Balloon->SetTweenSelfAnimation(eTweenSelfState::Disable);
  for (int64_t key : removeNow) RemoveBalloon(kind, key);
}

// First half of a refresh: mark all, add the wanted ones again, then call DoRemoveByFlag. With
// keys 1, 2 and 3 marked and 1 and 3 added again, only 2 is removed.
void QmUIPanelFieldBalloon::SetRemoveFlagAll(QmBalloonKind kind) {
  if (KeyMap* keys = KindDic.Find(kind))
    for (auto& [key, info] : *keys)
      if (info) info->IsRemoveFlag = true;
}

void QmUIPanelFieldBalloon::DoRemoveByFlag(QmBalloonKind kind) {
  KeyMap* keys = KindDic.Find(kind);
  if (!keys) return;
  // The keys are collected first because RemoveBalloon changes the map being walked. Empty records
  // are swept out too.
  std::vector<int64_t> marked;
  for (auto& [key, info] : *keys)
    if (!info || info->IsRemoveFlag) marked.push_back(key);
  for (int64_t key : marked) RemoveBalloon(kind, key);
}

// Takes away the widget but not the record, so UpdateAllBalloonTransforms spawns a fresh one while
// the game is being played. RemoveBalloon is the call that ends a balloon.
bool QmUIPanelFieldBalloon::DespawnBalloon(QmBalloonKind kind, int64_t uniqueKey) {
  const Record info = GetBalloonInfo(kind, uniqueKey);
  if (!info) return false;
  Despawn(*info);
  return true;
}

// Switches only the widgets that exist now; records are untouched, and a widget spawned later does
// not take over this state.
void QmUIPanelFieldBalloon::SetActiveBalloonAll(QmBalloonKind kind, bool active) {
  if (KeyMap* keys = KindDic.Find(kind))
    for (auto& [key, info] : *keys)
      if (info && info->Balloon) info->Balloon->GetGameObject()->SetActive(active);
}

void QmUIPanelFieldBalloon::DestroyAllDespawned() {
  if (IsDestroyAllDespawned) BalloonPool.DestroyAllDespawned();
}

// ---- dialogue lines

QmUIPanelFieldBalloon::Record QmUIPanelFieldBalloon::AddDialogBalloon(rt::GameObject* spot, const std::string& text) {
  // No line is shown in edit mode, and callers get null, as they do for a missing spot.
  if (!spot || FieldWorldSeam().Get().IsEditMode()) return nullptr;
  QmUIPanelFieldBalloon* self = this;
  // The spot's instance id is the key, so a new line at the same spot reuses its balloon. The
  // position is read once here, so the balloon does not follow a spot that moves later. The hide
  // callback makes CloseBalloon play the tween instead of removing the line at once.
  Record info = AddBalloon(
      K::DIALOG, spot->GetInstanceID(), QmGameLayer::Field(), spot->GetTransform()->Position(), eTweenSelfState::None,
      nullptr, nullptr, [self](K kind, int64_t key) { self->OnTweenDisable_DefaultBalloonIcon(kind, key); }, false);
  if (auto* dialog = info ? dynamic_cast<QmUIDialogFieldBalloon*>(info->Balloon.Get()) : nullptr) {
    // The text is laid out in the shown state, then the balloon jumps to the hidden state so that
    // the show tween plays from its start. Starting that tween also cancels a pending hide
    // completion, which could otherwise remove a line that has just been replaced.
    dialog->SetTweenSelfAnimationInstant(eTweenSelfState::Enable);
    dialog->SetText(text);
    dialog->SetTweenSelfAnimationInstant(eTweenSelfState::Disable);
    dialog->SetTweenSelfAnimation(eTweenSelfState::Enable);
  }
  return info;
}

// False covers a missing panel as well as a refused line.
bool QmFieldDialogBalloons::AddDialogBalloon(rt::GameObject* target, const std::string& text) {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  return panel && panel->AddDialogBalloon(target, text) != nullptr;
}

void QmFieldDialogBalloons::CloseDialogBalloon(rt::GameObject* target) {
  // Has to use the same instance id that AddDialogBalloon took as the key.
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get(); panel && target)
    panel->CloseBalloon(K::DIALOG, target->GetInstanceID());
}

// ---- taps

void QmUIPanelFieldBalloon::OnClick_OpenZone(QmBalloonKind kind, int64_t uniqueKey) {
  // For this kind the key carries the zone's id.
  if (kind == K::ZONEOPEN) FieldBalloonFeaturesSeam().Get().OpenZoneOpenReady(static_cast<int32_t>(uniqueKey));
}

void QmUIPanelFieldBalloon::OnClick_DefaultBalloonIcon(QmBalloonKind kind, int64_t uniqueKey) {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  if (!world.HasObjectManager() || world.IsEditMode()) return;
  // An exception from a feature is reported with the balloon's kind and goes no further, so one
  // failing tap does not break the event handling that called it.
  try {
    RouteDefaultTap(kind, uniqueKey);
  } catch (const std::exception& e) {
    QmUtil::Fabric_Exception("QmUIPanelFieldBalloon.OnClick_DefaultBalloon",
                             rt::Format("exception={0}, kind = {1}", {std::string(e.what()), std::string(Quenmar::GameData::EnumName(kind))}), 2);
  }
}

void QmUIPanelFieldBalloon::RouteDefaultTap(QmBalloonKind kind, int64_t key) {
  IQmFieldWorld& world = FieldWorldSeam().Get();
  IQmFieldBalloonFeatures& features = FieldBalloonFeaturesSeam().Get();
  // The key is the client key of a placed object. Some kinds need only the object, others also its
  // field data, and the mailbox, market, pet and event kinds need neither.
  const rt::Ref<rt::Object> placed = world.GetFurnitureByClientKey(key);
  const bool hasData = placed && world.PlacedFieldObject(placed.Get()) != nullptr;
  switch (kind) {
    case K::FRIENDHEART:
      if (hasData) features.VisitingHeart(key);
      break;
    case K::UPGRADEREADY:
      if (placed) features.WalkToUpgrade(key);
      break;
    case K::UPGRADEFINISH:
      if (placed) features.RequestUpgradeResult(key);
      break;
    case K::MAILBOXNEW:
      // The mailbox stays shut during the tutorial.
      if (!Constants::IsStartTutorial) QmUIMode::Begin(eQmUIMode::Post_main, QmUIMode::useWindowTask);
      break;
    case K::FRIENDFOOD:
    case K::FRIENDCASHFOOD:
      if (!hasData) break;
      // A locked food only ever opens the keypad; the server judges the code.
      if (features.HasFoodPassword(key))
        features.OpenFoodKeypad(key, kind);
      else
        features.EatFood(key, kind);
      break;
    case K::MARKETSOLD: QmUIMode::Begin(eQmUIMode::Market, QmUIMode::useWindowTask); break;
    case K::MARKETSALE: QmUIMode::Begin(eQmUIMode::Market_Friend, QmUIMode::useWindowTask); break;
    case K::CLEANFOOD:
      // Unlike the other kinds, a missing object or missing data is reported here instead of being
      // passed over silently.
      if (!placed) {
        QmUtil::Fabric_Exception("QmUIPanelFieldBalloon.OnClick_DefaultBalloon", "CLEANFOOD placeObject is null ", 2);
      } else if (!hasData) {
        QmUtil::Fabric_Exception("QmUIPanelFieldBalloon.OnClick_DefaultBalloon",
                                 "CLEANFOOD placeObject.contextData is null ", 2);
      } else {
        features.ObjectOwnTap(key);
      }
      break;
    case K::SUMMONNPC:
    case K::UNSUMMONNPC:
    case K::AIRBALLOONREADY:
    case K::VOYAGEREADY:
    case K::ADVENTURECOMPLETE:
    case K::UI_LINK:
    case K::CRAFTING:
      // These kinds share one route: the tap counts as a tap on the object itself, and nothing
      // happens once the object is gone.
      if (placed) features.ObjectOwnTap(key);
      break;
    case K::PETBUFFGETITEM: features.ConfirmExplorePet(); break;
    case K::HOTTIMEEVENT: QmUIMode::Begin(eQmUIMode::Request, QmUIMode::useWindowTask); break;
    case K::FARMINGRESULT:
      if (placed) features.FarmingBalloonTap(key);
      break;
    default: break;  // the kinds whose taps do nothing here
  }
}
