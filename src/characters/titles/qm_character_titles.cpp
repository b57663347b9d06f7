/*
 * Drives what accompanies one character: its name and title, spoken lines and emotion icons, a
 * pointer at the screen edge while it is out of view, and buff effects on its skeleton. Name,
 * lines and icons share the one balloon in balloon_, so a line that needs another prefab replaces
 * the balloon, and the name has to be written again. Buff requests made before the body has an
 * animation control are kept and replayed by OnSpawnEffectBuff. Edge pointers and buff effects are
 * reached through seams, so the code here decides when they appear and not how they are drawn.
 */
#include "characters/titles/qm_character_titles.h"

#include <utility>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_camera.h"
#include "characters/qm_characters.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/option/cd_game_option.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_profile_greeting.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field/grid/constants.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/friend_script.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/world/idea_script.h"
#include "network/qm_net_random.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/balloons/qm_ui_balloons.h"

namespace {

using eDisplay = QmObjectHandler::eDisplay;
using ePrefab = QmUIWindowBalloonDialog::ePrefabKind;
using Kind = QmCharacterTitles::eDialogKind;
namespace GD = Quenmar::GameData;

// The false result counts as a failed add, so StartEffectBuff does not list an item whose bone
// effect came here.
class NoBuffEffects : public IQmCharacterBuffEffects {
 public:
  bool AddBuffEffect(QmSkelAnimControl&, const std::string&, bool, bool, eKind) override { return false; }
  void DespawnEffects(QmSkelAnimControl&, eKind) override {}
};

// Gives no pointer, which SpawnOuterBallon and CheckOuterBallon both accept.
class NoEdgePointers : public IQmCharacterEdgePointers {
 public:
  std::shared_ptr<IQmCharacterEdgePointer> Spawn(QmObjectHandler&, const std::string&, int32_t) override { return nullptr; }
};

struct DialogStyle {
  ePrefab prefab;
  const char* state;
};

// Idea is the one kind on Dialog02, so going from an idea to any other kind, or back, makes
// BalloonOfKind swap the balloon.
DialogStyle StyleOf(Kind kind) {
  switch (kind) {
    case Kind::Visitor: return {ePrefab::Dialog01, "Dialog_Visitor"};
    case Kind::Idea: return {ePrefab::Dialog02, "Dialog_Normal"};
    case Kind::Emotion: return {ePrefab::Dialog01, "Dialog_Emotion"};
    default: return {ePrefab::Dialog01, "Dialog_Normal"};
  }
}

// Asks whether the manager exists before getting it. Callers take null to mean that no balloon can
// be spawned now.
QmUIGlobalDialogMgr* DialogMgr() { return QmUIGlobalDialogMgr::IsInstancing() ? QmUIGlobalDialogMgr::Get() : nullptr; }

std::string Text(const std::optional<std::string>& v) { return v.value_or(std::string()); }
// Nicknames are what players typed: they print as they stand, never as markup.
std::string Escaped(const std::string& name) { return rt::ui::UIText::EscapeSymbols(name); }
std::string Escaped(const std::optional<std::string>& name) { return Escaped(Text(name)); }

bool Contains(const std::vector<int32_t>& list, int32_t v) {
  for (int32_t x : list)
    if (x == v) return true;
  return false;
}

}  // namespace

bool QmSkeletonBuffEffects::AddBuffEffect(QmSkelAnimControl& control, const std::string& name, bool follow,
                                          bool rotate, eKind kind) {
  if (name.empty()) return false;
  // The kind is cast by number here and in DespawnEffects, so eKind and eSkelEffectKind must keep
  // matching values. Otherwise effects would be added under one kind and removed under another.
  control.AddBuffEffectInfo(name, {}, follow, rotate, static_cast<eSkelEffectKind>(kind));
  return true;
}

void QmSkeletonBuffEffects::DespawnEffects(QmSkelAnimControl& control, eKind kind) {
  control.DespawnAllEffect(static_cast<int>(kind));
}

rt::Seam<IQmCharacterBuffEffects>& CharacterBuffEffectsSeam() {
  static rt::Seam<IQmCharacterBuffEffects> seam(
      "IQmCharacterBuffEffects", "",
      []() -> std::shared_ptr<IQmCharacterBuffEffects> { return std::make_shared<NoBuffEffects>(); });
  return seam;
}
RT_SEAM_AT_START(CharacterBuffEffectsSeam);

QmUIWindowBalloonDialog* QmCharacterTitles::BalloonDialog() const { return balloon_.Get(); }

rt::Seam<IQmCharacterEdgePointers>& CharacterEdgePointersSeam() {
  static rt::Seam<IQmCharacterEdgePointers> seam(
      "IQmCharacterEdgePointers", "field AI",
      []() -> std::shared_ptr<IQmCharacterEdgePointers> { return std::make_shared<NoEdgePointers>(); });
  return seam;
}
RT_SEAM_AT_START(CharacterEdgePointersSeam);

void QmCharacterTitles::SpawnOuterBallon(const std::string& profileUrl, int32_t otherUserType) {
  if (!handler_.IsDrawOuterBalloon()) return;
  outer_ = CharacterEdgePointersSeam()->Spawn(handler_, profileUrl, otherUserType);
  // Starts hidden; CheckOuterBallon turns it on once the character is found outside the view.
  if (outer_) outer_->SetActive(false);
}

QmSkelAnimControl* QmCharacterTitles::Control() const {
  QmObjectChar* body = handler_.CharObj();
  return body ? body->GetSkelAnimControl() : nullptr;
}

bool QmCharacterTitles::InSharedSpace() const {
  const FieldType field = FieldWorldSeam().Get().CurFieldType();
  return field == FieldType::Square || field == FieldType::Association;
}

// ---- titles

void QmCharacterTitles::ShowTitle() {
  // Without an object manager or a body it leaves the balloon as it is, while edit mode or the
  // switched-off option below clears the name.
  if (!FieldWorldSeam().Get().HasObjectManager() || !handler_.CharObj()) return;
  if (FieldWorldSeam().Get().IsEditMode() || !QmLocalOptionStore::Get().GameOption().Title_Show()) {
    HideTitle();
    return;
  }
  const rt::Color color = GetNickNameColor();
  switch (handler_.DisplayType) {
    case eDisplay::MyChar: {
      CDUser* me = ClientData::MyUser();
      // For the player's own character and the friend, just the unique room character carries a
      // name; others of these kinds return with nothing changed.
      if (!handler_.IsUniqueRoomChar || !me || !me->Profile) return;
      SetTitle(Escaped(me->Profile->NickName()), Text(me->Profile->Title()), color);
      return;
    }
    case eDisplay::Friend: {
      auto data = ClientData::Current();
      if (!handler_.IsUniqueRoomChar || !data || !data->FriendData || !data->FriendData->Profile) return;
      const auto& profile = data->FriendData->Profile;
      SetTitle(Escaped(profile->NickName()), Text(profile->Title()), color);
      return;
    }
    // Visitors get an empty title and plain white, whatever GetNickNameColor would give.
    case eDisplay::VisitChar: SetTitle(Escaped(CustomChar_NickName), {}, rt::Color::White()); return;
    case eDisplay::SquareChar:
    case eDisplay::GuildChar: SetTitle(Escaped(CustomChar_NickName), CustomChar_Title, color); return;
    default: return;
  }
}

void QmCharacterTitles::FollowFieldKind() {
  if (!handler_.IsDrawTitle()) return;
  const IQmFieldWorld& world = FieldWorldSeam().Get();
  // The edit mode hides the name; its end shows it again.
  const int kind = world.HasObjectManager() ? static_cast<int>(world.CurFieldType()) * 2 + (world.IsEditMode() ? 1 : 0) : -1;
  if (kind == shownFieldKind_) return;
  shownFieldKind_ = kind;
  QmObjectChar* body = handler_.CharObj();
  if (kind >= 0 && body && body->GetGameObject()->ActiveInHierarchy()) ShowTitle();
}

rt::Color QmCharacterTitles::GetNickNameColor() const {
  const eDisplay d = handler_.DisplayType;
  if (d == eDisplay::MyChar && handler_.IsUniqueRoomChar && InSharedSpace()) return SquareMyCharNameColor;
  // Square and guild characters keep the colour their name label already has, so showing the title
  // again does not repaint it. With no balloon or label yet, the colour is white.
  if (d == eDisplay::SquareChar || d == eDisplay::GuildChar)
    if (QmUIWindowBalloonDialog* balloon = balloon_.Get())
      if (rt::ui::UILabel* label = balloon->Label_Name.Get()) return label->color();
  return rt::Color::White();
}

void QmCharacterTitles::SetTitle(const std::string& name, const std::string& title, rt::Color nameColor) {
  // Dialog01 is spawned just when there is no balloon. An existing one takes the name whatever its
  // prefab, so a line being shown is not cut off.
  if (!balloon_)
    if (QmUIGlobalDialogMgr* mgr = DialogMgr()) balloon_ = rt::Ref<QmUIWindowBalloonDialog>(mgr->Spawn_Dialog(ePrefab::Dialog01));
  QmUIWindowBalloonDialog* balloon = balloon_.Get();
  if (!balloon) return;
  balloon->SetName(name, title, nameColor, true);
  // Remembered for BalloonOfKind, which writes them into a replacement balloon.
  lastName_ = name;
  lastTitle_ = title;
}

void QmCharacterTitles::HideTitle() {
  if (QmUIWindowBalloonDialog* balloon = balloon_.Get()) {
    balloon->SetName({}, {}, rt::Color::White(), true);
    // Forgetting the name keeps it hidden: a later prefab change would otherwise bring the old one
    // back. The balloon itself stays, since it may still hold a line.
    lastName_.reset();
    lastTitle_.reset();
  }
}

void QmCharacterTitles::SetActiveTitle(bool active) {
  if (active) ShowTitle();
  else HideTitle();
}

void QmCharacterTitles::SetActiveTitleAll(bool active) {
  // Covers the player's, the friend's and the visitors' characters; those of the square and the
  // guild are left as they are.
  for (eDisplay d : {eDisplay::MyChar, eDisplay::Friend, eDisplay::VisitChar})
    for (QmObjectHandler* h : QmObjectHandler::GetHandlers(d))
      if (h->IsDrawTitle()) h->Titles().SetActiveTitle(active);
}

// ---- lines and emotions

QmUIWindowBalloonDialog* QmCharacterTitles::BalloonOfKind(int32_t prefabKind, bool keepName) {
  QmUIGlobalDialogMgr* mgr = DialogMgr();
  if (!mgr) return nullptr;
  const auto prefab = static_cast<ePrefab>(prefabKind);
  QmUIWindowBalloonDialog* balloon = balloon_.Get();
  if (!balloon) {
    balloon_ = rt::Ref<QmUIWindowBalloonDialog>(mgr->Spawn_Dialog(prefab));
    return balloon_.Get();
  }
  // A balloon of the right prefab is reused with its name in place. Any other is closed at once
  // and replaced, because a balloon's prefab is chosen when it is spawned.
  if (balloon->PrefabKind == prefab) return balloon;
  balloon->CloseBalloon(true);
  balloon_ = rt::Ref<QmUIWindowBalloonDialog>(mgr->Spawn_Dialog(prefab));
  balloon = balloon_.Get();
  // The shown name survives the change of template.
  if (balloon && keepName) balloon->SetName(Text(lastName_), Text(lastTitle_), GetNickNameColor(), true);
  return balloon;
}

void QmCharacterTitles::SetDialogText(eDialogKind kind, const std::string& text, float duration,
                                      std::function<void()> onClick) {
  // The option silences ideas alone; the other kinds still show.
  if (kind == Kind::Idea && handler_.HasOption(QmObjectHandler::IgnoreDialogIdea)) return;
  const DialogStyle style = StyleOf(kind);
  QmUIWindowBalloonDialog* balloon = BalloonOfKind(static_cast<int32_t>(style.prefab), true);
  if (!balloon) return;
  balloon->SetDialogText(style.state, text, duration, std::move(onClick), false, false);
}

void QmCharacterTitles::SetDialogEmotion(eDialogKind kind, const std::string& iconName, float /*duration*/) {
  if (kind == Kind::Idea && handler_.HasOption(QmObjectHandler::IgnoreDialogIdea)) return;
  QmUIGlobalDialogMgr* mgr = DialogMgr();
  if (!mgr) return;
  QmUIWindowBalloonDialog* balloon = balloon_.Get();
  if (!balloon || balloon->PrefabKind != ePrefab::Dialog01) {
    if (balloon) balloon->CloseBalloon(true);
    balloon_ = rt::Ref<QmUIWindowBalloonDialog>(mgr->Spawn_Dialog(ePrefab::Dialog01));
    // The local pointer still holds the old balloon and is tested just to learn that one was
    // replaced. ShowTitle then writes the name into the new one, which balloon_ already refers to;
    // it must not run before the spawn.
    if (balloon) ShowTitle();
    balloon = balloon_.Get();
  }
  if (!balloon) return;
  balloon->SetDialogEmotion("Dialog_Emotion", iconName, 0);
  // The icon goes with the character's next change of state, whatever the duration.
  if (QmSkelAnimControl* control = Control()) {
    // Ends the wait of an earlier emotion, so two icons in a row leave one listener and not two.
    emotionHide_.Disconnect();
    // The listener holds a Ref to the handler instead of this object, so a state change after the
    // handler is gone finds null and does nothing. It disconnects after its first call, which ties
    // it to one icon.
    rt::Ref<QmObjectHandler> self(&handler_);
    emotionHide_ = control->OnAniStateChanged.Connect([self](const std::string&, const std::string&) {
      if (QmObjectHandler* h = self.Get()) {
        h->Titles().SetHideDialogEmotion();
        h->Titles().emotionHide_.Disconnect();
      }
    });
  }
}

void QmCharacterTitles::SetHideDialogEmotion() {
  // Closes the icon but keeps the balloon, so the name stays up.
  if (QmUIWindowBalloonDialog* balloon = balloon_.Get()) balloon->CloseEmotion();
}

void QmCharacterTitles::SetHideBallonDialog(bool instant) {
  // Disconnected first, so that a wait left from the old balloon cannot close an icon on the next
  // one. With balloon_ reset as well, the next title or line spawns a new balloon.
  emotionHide_.Disconnect();
  if (QmUIWindowBalloonDialog* balloon = balloon_.Get()) balloon->CloseBalloon(instant);
  balloon_.Reset();
}

void QmCharacterTitles::ShowFriendScript(int32_t kind) {
  // These two kinds speak the player's own greeting for 5 seconds. When it is empty nothing is
  // said, and the script table is not used in its place.
  if (kind == FSGETHEART || kind == FSEATFOOD) {
    CDUser* me = ClientData::MyUser();
    const std::string line = me && me->Greeting ? me->Greeting->GetVisitMessage(kind) : std::string();
    if (!line.empty()) SetDialogText(Kind::Normal, line, 5, nullptr);
    return;
  }
  const GD::QmNetGameData* data = GD::QmNetGameData::Get();
  const GD::DBC_FriendScript* row = data ? data->GetRandomFriendScript(static_cast<GD::Type_FriendScriptType>(kind)) : nullptr;
  if (!row) return;
  SetDialogText(Kind::Normal, row->FsDesc(), static_cast<float>(row->FsRemoveTime()), nullptr);
}

void QmCharacterTitles::OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& previous, const std::string& /*next*/) {
  if (kind != eSkelAnimEvent::WithRandom || Constants::IsStartTutorial) return;
  // An idea comes up just when the random change leaves stand01 or stand02, so it does not
  // interrupt other actions. The next test limits it to the unique room character.
  if (previous != "stand01" && previous != "stand02") return;
  if (QmObjectHandler::UniqueRoomCharHandler() != &handler_) return;
  const GD::DBC_IdeaScript::List* rows = GD::DBC_IdeaScript::GetAll();
  if (!rows || rows->empty()) return;
  const int32_t count = static_cast<int32_t>(rows->size());
  const GD::DBC_IdeaScript* row = (*rows)[static_cast<size_t>(Quenmar::Network::QmNetRandom::CreateRandomNumber(0, count))];
  if (row) SetDialogText(Kind::Idea, row->Desc(), static_cast<float>(row->RemoveTime()), nullptr);
}

// ---- the edge pointer

int32_t QmCharacterTitles::CheckOutOfCamera() const {
  // 0 means in view but also covers the cases that cannot be judged, such as no main camera, so
  // the pointer stays hidden in them.
  if (Constants::IsStartTutorial || !handler_.CharObj()) return 0;
  rt::Camera* camera = rt::Camera::Main();
  if (!camera) return 0;
  return SideOfViewport(camera->WorldToViewportPoint(handler_.GetGameObject()->GetTransform()->Position()));
}

int32_t QmCharacterTitles::SideOfViewport(rt::Vector3 v) {
  // The view spans 0 to 1, widened by 0.1 except at high y, where the limit is 0.93. Inside the x
  // range y decides, outside it x alone does: (0.5, 0.95) gives 1, (1.2, 0.95) gives 3 and (1.05,
  // 0.5) gives 0.
  if (v.x > -0.1f && v.x < 1.1f) {
    if (v.y > 0.93f) return 1;
    if (v.y < -0.1f) return 4;
    return 0;
  }
  if (v.x < -0.1f) return 2;
  if (v.x > 1.1f) return 3;
  return 0;
}

void QmCharacterTitles::CheckOuterBallon() {
  IQmCharacterEdgePointer* pointer = outer_.get();
  if (!pointer || !handler_.IsDrawOuterBalloon()) return;
  try {
    // Tested before the position, so the pointer is hidden in edit mode even for a character out
    // of view.
    if (FieldWorldSeam().Get().IsEditMode()) {
      pointer->SetActive(false);
      return;
    }
    const int32_t side = CheckOutOfCamera();
    if (side == 0) {
      pointer->SetActive(false);
      return;
    }
    pointer->SetActive(true);
    pointer->SetRotation(handler_.GetGameObject()->GetTransform()->Position(), side);
  } catch (...) {
    // The check never stops the frame.
  }
}

// ---- buff effects

void QmCharacterTitles::UpdateEffectBuff(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds) {
  QmSkelAnimControl* control = Control();
  if (!control) {
    // With no control to carry effects, the ids wait for OnSpawnEffectBuff. A later request
    // replaces the waiting one and is not added to it.
    m_SpawnEffectBuffItemIDList = itemIds;
    m_SpawnEffectPetIDList = petIds;
    return;
  }
  // The lists must be emptied along with the effects: StartEffectBuff and AddEffectBuffFromPet
  // skip ids still listed, so a repeated id would lose its effect and not get it back.
  m_EffectBuffItemIDList.clear();
  m_IntervalEffectBuffList.clear();
  m_PetEffectBuffList.clear();
  IQmCharacterBuffEffects& effects = CharacterBuffEffectsSeam().Get();
  effects.DespawnEffects(*control, IQmCharacterBuffEffects::Buff);
  effects.DespawnEffects(*control, IQmCharacterBuffEffects::PetBuff);
  for (int32_t item : itemIds) StartEffectBuff(item);
  // Pets show their buff only while no item buff is asked for.
  if (!itemIds.empty()) return;
  for (int32_t pet : petIds) {
    const GD::DBC_PetData* row = GD::DBC_PetData::GetData(pet, false);
    if (row && !row->PBPBuffTypeEffName().empty()) AddEffectBuffFromPet(pet, row->PBPBuffTypeEffName());
  }
}

void QmCharacterTitles::OnSpawnEffectBuff() {
  if (m_SpawnEffectBuffItemIDList.empty() && m_SpawnEffectPetIDList.empty()) return;
  // The waiting lists are emptied before the update, because UpdateEffectBuff fills them again if
  // there is still no control. Clearing them afterwards would lose the request.
  const std::vector<int32_t> items = std::exchange(m_SpawnEffectBuffItemIDList, {});
  const std::vector<int32_t> pets = std::exchange(m_SpawnEffectPetIDList, {});
  UpdateEffectBuff(items, pets);
}

void QmCharacterTitles::StartEffectBuff(int32_t itemId) {
  if (Contains(m_EffectBuffItemIDList, itemId)) return;
  float interval = 0;
  // An item is listed after its effects were added, so a failed one can be asked for again, while
  // a duplicate id in one request starts once.
  if (!AddEffectBuff(itemId, interval)) return;
  m_EffectBuffItemIDList.push_back(itemId);
  if (interval > 0) m_IntervalEffectBuffList.push_back({itemId, interval, rt::Time::Time()});
}

bool QmCharacterTitles::AddEffectBuff(int32_t itemId, float& interval) {
  const GD::DBC_ItemData* item = GD::DBC_ItemData::GetData(itemId, false);
  if (!item) return false;
  bool all = true;
  if (item->BuffDescArray) {
    QmSkelAnimControl* control = Control();
    for (const auto& id : *item->BuffDescArray) {
      const GD::DBC_BuffDesc* desc = GD::DBC_BuffDesc::GetData(id, false);
      if (!desc || desc->BuffType != GD::Type_BuffType::BONEEFFECT) continue;
      // The table keeps hundredths: 250 becomes 2.5. When an item has several bone effects, the
      // last one sets the interval for the whole item.
      interval = static_cast<float>(desc->BuffAddEffInterval()) / 100.0f;
      if (!control) continue;
      // The call stands left of the &&, so the remaining effects are still tried after one has
      // failed.
      all = CharacterBuffEffectsSeam().Get().AddBuffEffect(*control, desc->BuffAddEffName(), desc->BuffAddEffUseFollow() == 1,
                                                           desc->BuffAddEffUseRot() == 1, IQmCharacterBuffEffects::Buff) &&
            all;
    }
  }
  // Also true for an item without bone effects; its interval then stays at the caller's 0, so it
  // is not repeated.
  return all;
}

bool QmCharacterTitles::AddEffectBuffFromPet(int32_t petId, const std::string& name) {
  QmSkelAnimControl* control = Control();
  if (!control || Contains(m_PetEffectBuffList, petId)) return false;
  // A pet's effect follows without rotating and gets no interval entry, so
  // UpdateIntervalEffectBuff does not repeat it.
  CharacterBuffEffectsSeam().Get().AddBuffEffect(*control, name, true, false, IQmCharacterBuffEffects::PetBuff);
  m_PetEffectBuffList.push_back(petId);
  return true;
}

void QmCharacterTitles::UpdateIntervalEffectBuff() {
  const float now = rt::Time::Time();
  for (EffectBuff& buff : m_IntervalEffectBuffList) {
    if (now - buff.StartTime < buff.Interval) continue;
    float interval = 0;
    // Counted from now and not from the missed moment, so a long frame adds the effect once.
    // Started at 10 with interval 2.5, it waits at 12.4, fires at 12.6 and is next due at 15.1.
    // After a failure the start time stays, so the next call tries again.
    if (AddEffectBuff(buff.ItemId, interval)) buff.StartTime = now;
  }
}

// ---- placement

void QmCharacterTitles::UpdateBalloonDialog() {
  QmUIWindowBalloonDialog* balloon = balloon_.Get();
  if (!balloon) return;
  rt::Transform* mine = handler_.GetGameObject()->GetTransform();
  // Each step may be missing while a body is still being set up; any gap falls through to the
  // anchor below.
  if (QmSkelAnimControl* control = Control())
    if (QmSpine::SkeletonAnimation* skeleton = control->CurrentSkeleton())
      if (QmSpine::Skeleton* pose = skeleton->skeleton())
        if (const QmSpine::Bone* bone = pose->FindBone(kBalloonBone)) {
          // The bone's position is relative to the skeleton, so it goes through the skeleton's
          // transform before the change to UI space. Read anew on each call, it makes the balloon
          // follow the pose.
          const rt::Vector3 at = skeleton->GetTransform()->TransformPoint(rt::Vector3{bone->worldX, bone->worldY, 0});
          balloon->GetTransform()->SetPosition(QmCamera::FieldPos_To_UIPos(at, true));
          return;
        }
  // Without the bone the balloon sits 4 units above TitleTransform, or above the character's own
  // transform when that is not set: an anchor at height 1 puts it at 5.
  rt::Transform* anchor = TitleTransform ? TitleTransform.Get() : mine;
  balloon->GetTransform()->SetPosition(QmCamera::FieldPos_To_UIPos(anchor->Position() + rt::Vector3{0, 4, 0}, true));
}
