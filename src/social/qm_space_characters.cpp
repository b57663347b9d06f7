/*
 * Gives the shared spaces their characters and pets, addressed by avatar number and by owner id
 * instead of by engine objects. MakeAvatar builds another player's character and files its handler
 * under a new number, the other calls find it again through Handler, and DestroyAvatar ends it.
 * The number kOwnAvatar stands for the player's own room character, which is looked up on each use
 * and neither made nor destroyed here; 0 means no avatar. Calls on a number whose handler or body
 * is gone do nothing or return a neutral value. QmSpacePets passes its work to the pet manager and
 * needs the owner's handler only to spawn. Taps on a body reach the character menu through a seam.
 */
#include "social/qm_space_characters.h"

#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_spot_link.h"
#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "context/character/cd_char.h"
#include "context/util/qm_util_look.h"
#include "field_ai/qm_pet_ai_ctrl.h"
#include "field_ai/qm_pet_manager.h"
#include "field/camera/qm_input_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "gamedata/pets_shops/pet_data.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/transform.h"
#include "social/qm_guild_mgr.h"
#include "social/qm_square_mgr.h"

namespace {

using eStatus = QmFieldDepthTrigger::eStatus;
using eDialogKind = QmCharacterTitles::eDialogKind;
using ePlayType = IQmSpotCharacter::ePlayType;
constexpr int32_t kAutoSetting = 3;
// SpaceRoot picks the guild manager for this display type and the plaza manager for any other.
// MakeAvatar casts the same number to the handler's eDisplay, so the two must stay in step.
constexpr int32_t kGuildCharDisplay = 11;

QmObjectChar* BodyOf(QmObjectHandler* handler) { return handler ? handler->CharObj() : nullptr; }

// A route as the body walks it: waypoints in order, each with the tiles to the next one.
QmFieldPath FieldPath(const QmPathSegments& segments) {
  QmFieldPath path;
  path.reserve(segments.size());
  // A waypoint without a run gets an empty one. The segments {A, [r]} and {B, none} become {A,
  // [r]} and {B, []}, in the same order.
  for (const auto& [node, run] : segments) path.emplace_back(node, run ? *run : std::vector<int32_t>{});
  return path;
}

std::shared_ptr<ICharLook> LookOf(const GameFeed_Avatar& look) {
  // Null means no record could be had for the look; MakeAvatar then makes nothing, and SetLook
  // keeps the old body.
  std::shared_ptr<CDChar> record = QmUtil::GetSavedAvatar(&look);
  return record ? std::make_shared<QmCharLookOfChar>(std::move(record)) : nullptr;
}

// The avatars stand under the manager of their space, so they go with it.
rt::Transform* SpaceRoot(int32_t displayType) {
  // The casts give both branches one common type. With no manager the result is null, and
  // MakeAvatar leaves the avatar without a parent.
  rt::Component* manager = displayType == kGuildCharDisplay ? static_cast<rt::Component*>(QmGuildMgr::Get())
                                                            : static_cast<rt::Component*>(QmSquareMgr::Get());
  return manager ? manager->GetGameObject()->GetTransform() : nullptr;
}

}  // namespace

rt::Seam<QmCharacterMenuOpen>& CharacterMenuSeam() {
  // Built on first use, so other files can reach it whatever the order of static initialisation.
  static rt::Seam<QmCharacterMenuOpen> seam("QmCharacterMenuOpen", "");
  return seam;
}
RT_SEAM_AT_START(CharacterMenuSeam);

void QmSetCharacterMenuTap(QmObjectHandler& character) {
  QmObjectChar* body = character.CharObj();
  if (!body) return;
  // The body may outlive its character, so the callback holds a weak reference and checks it at
  // the tap.
  rt::Ref<QmObjectHandler> weak(&character);
  body->OnClickPlayer = [weak] {
    // A drag that began on the body releases it too; only a tap opens the menu.
    if (QmInputManager* input = QmInputManager::instance(); input && input->phase == eQmTouchPhase::Moved) return;
    QmObjectHandler* handler = weak.Get();
    // Read at the tap and not when the callback is set, so an opener installed later still works.
    // With none installed the tap does nothing.
    const QmCharacterMenuOpen& open = CharacterMenuSeam().Get();
    if (handler && open) open(*handler);
  };
}

void QmClearCharacterMenuTap(QmObjectHandler& character) {
  // A body handed back to a pool must not keep answering for this character.
  if (QmObjectChar* body = character.CharObj()) body->OnClickPlayer = nullptr;
}

QmAvatarId QmSpaceCharacters::AvatarOf(const QmObjectHandler* character) const {
  // Null must be turned away first: an entry whose handler has been destroyed also yields null and
  // would match it in the search below.
  if (!character) return 0;
  if (character == QmObjectHandler::UniqueRoomCharHandler()) return kOwnAvatar;
  for (const auto& [id, handler] : avatars_)
    if (handler.Get() == character) return id;
  return 0;
}

QmObjectHandler* QmSpaceCharacters::Handler(QmAvatarId avatar) const {
  if (avatar == kOwnAvatar) return QmObjectHandler::UniqueRoomCharHandler();
  auto it = avatars_.find(avatar);
  // Null covers both an unknown number and an entry whose handler was destroyed elsewhere, so
  // callers check one thing.
  return it == avatars_.end() ? nullptr : it->second.Get();
}

QmAvatarId QmSpaceCharacters::MakeAvatar(const QmAvatarSpec& spec) {
  // The look is settled before any object is made, so a failure here leaves nothing to clean up.
  std::shared_ptr<ICharLook> look = spec.look ? LookOf(*spec.look) : nullptr;
  if (!look) return 0;
  rt::GameObject* go = rt::GameObject::Create(spec.objectName);
  // Kept inactive until the handler has its display type and both spawn flags, so that activation
  // does not run with the defaults. The body is then made by InitCustomObject.
  go->SetActive(false);
  if (rt::Transform* root = SpaceRoot(spec.displayType)) go->GetTransform()->SetParent(root);
  auto* handler = go->AddComponent<QmObjectHandler>();
  handler->DisplayType = static_cast<QmObjectHandler::eDisplay>(spec.displayType);
  handler->SpawnAtActive = false;
  handler->DespawnAtInActive = false;
  go->SetActive(true);
  handler->InitCustomObject(look);
  // Without a body the avatar is of no use; the object is destroyed and no number is used up.
  if (!handler->CharObj()) {
    rt::Object::Destroy(go);
    return 0;
  }
  QmCharacterTitles& titles = handler->Titles();
  titles.SetTitle(spec.nickname, spec.title, spec.nameColor);
  titles.CustomChar_NickName = spec.nickname;
  titles.CustomChar_Title = spec.title;
  // A negative result means the layer does not exist, and the object keeps the one it has. This
  // comes after the body is made, so any children that brought are covered too.
  if (const int layer = rt::LayerMask::NameToLayer("Character"); layer >= 0) go->SetLayerRecursively(layer);
  QmSetCharacterMenuTap(*handler);
  // Numbers only go up and are not given back by DestroyAvatar, so an old number finds nothing
  // instead of somebody else's character. With next_ at 5 the avatar gets 5 and the next one 6.
  const QmAvatarId id = next_++;
  avatars_[id] = rt::Ref<QmObjectHandler>(handler);
  return id;
}

void QmSpaceCharacters::DestroyAvatar(QmAvatarId avatar) {
  if (avatar == kOwnAvatar) return;
  auto it = avatars_.find(avatar);
  if (it == avatars_.end()) return;
  if (QmObjectHandler* handler = it->second.Get()) {
    // The tap is cleared while the handler still has its body; after the despawn it could no
    // longer be reached from here.
    QmClearCharacterMenuTap(*handler);
    handler->DespawnObject(false);
    rt::Object::Destroy(handler->GetGameObject());
  }
  // The entry goes even if the handler was already destroyed, so no dead numbers stay in the map.
  avatars_.erase(it);
}

QmAvatarId QmSpaceCharacters::OwnAvatar() const {
  return QmObjectHandler::UniqueRoomCharHandler() ? kOwnAvatar : 0;
}

int32_t QmSpaceCharacters::SpawnOption(QmAvatarId avatar) const {
  QmObjectHandler* handler = Handler(avatar);
  // A missing avatar answers 0, which cannot be told from a stored option of 0.
  return handler ? handler->SpawnOption : 0;
}

void QmSpaceCharacters::SetSpawnOption(QmAvatarId avatar, int32_t option) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->SpawnOption = option;
}

void QmSpaceCharacters::PlaceOnTile(QmAvatarId avatar, QmSpaceTile tile) {
  if (QmObjectChar* body = BodyOf(Handler(avatar))) {
    // Both calls are needed: the first sets the tile that TileUnder reports, the second moves the
    // body there.
    body->SetMyCoord({tile.x, tile.y});
    body->SetPositionByTileCoord({tile.x, tile.y}, false);
  }
}

bool QmSpaceCharacters::WalkPath(QmAvatarId avatar, const QmPathSegments& segments, float elapsedSeconds) {
  QmObjectChar* body = BodyOf(Handler(avatar));
  // A route needs a start and an end, so fewer than two waypoints is no walk. False tells the
  // caller that nothing was started.
  if (!body || segments.size() < 2) return false;
  // A positive time joins the walk part of the way along, as for a move that began 1.5 seconds
  // ago. Zero or a negative time starts it from the beginning.
  if (elapsedSeconds > 0) body->MoveByPath(FieldPath(segments), elapsedSeconds, true);
  else body->MoveByPath(FieldPath(segments), 0.0f);
  return true;
}

void QmSpaceCharacters::WalkTo(QmAvatarId avatar, QmSpaceTile tile) {
  // Only the goal is given here, so the character's own movement has to find the way, unlike
  // WalkPath, which follows a given route.
  if (QmObjectHandler* handler = Handler(avatar)) handler->Movement().Move({tile.x, tile.y}, nullptr, 0);
}

void QmSpaceCharacters::StopWalk(QmAvatarId avatar) {
  if (QmObjectChar* body = BodyOf(Handler(avatar))) body->StopByPath();
}

QmAvatarStatus QmSpaceCharacters::Status(QmAvatarId avatar) const {
  QmObjectChar* body = BodyOf(Handler(avatar));
  if (!body) return QmAvatarStatus::None;
  switch (body->CurrentStatus()) {
    case eStatus::Stand: return QmAvatarStatus::Stand;
    case eStatus::Move: return QmAvatarStatus::Move;
    case eStatus::FurnitureAction: return QmAvatarStatus::FurnitureAction;
    // None stands both for a status not listed here and for a missing body.
    default: return QmAvatarStatus::None;
  }
}

QmSpaceTile QmSpaceCharacters::TileUnder(QmAvatarId avatar) const {
  QmObjectChar* body = BodyOf(Handler(avatar));
  // A missing body gives a default tile, so a caller that must know the difference has to check
  // the avatar first.
  if (!body) return {};
  const TileCoord tile = body->MyCoord();
  return {tile.x, tile.y};
}

void QmSpaceCharacters::SetTitle(QmAvatarId avatar, const std::string& nickname, const std::string& title,
                                 rt::Color color) {
  QmObjectHandler* handler = Handler(avatar);
  if (!handler) return;
  QmCharacterTitles& titles = handler->Titles();
  titles.SetTitle(nickname, title, color);
  titles.CustomChar_NickName = nickname;
  titles.CustomChar_Title = title;
}

void QmSpaceCharacters::SetLook(QmAvatarId avatar, const GameFeed_Avatar& look) {
  QmObjectHandler* handler = Handler(avatar);
  // The player's own character is left alone; only avatars made for others are dressed from a feed
  // look.
  if (!handler || avatar == kOwnAvatar) return;
  if (std::shared_ptr<ICharLook> made = LookOf(look)) {
    // Making the new look may exchange the body, so the tap is taken off the old one first and set
    // again on whatever body the handler has afterwards.
    QmClearCharacterMenuTap(*handler);
    handler->InitCustomObject(std::move(made));
    QmSetCharacterMenuTap(*handler);
  }
}

void QmSpaceCharacters::SetDialogText(QmAvatarId avatar, const std::string& text, float seconds) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->Titles().SetDialogText(eDialogKind::Normal, text, seconds, nullptr);
}

void QmSpaceCharacters::SetDialogEmotion(QmAvatarId avatar, const std::string& icon, float seconds) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->Titles().SetDialogEmotion(eDialogKind::Emotion, icon, seconds);
}

void QmSpaceCharacters::PlayAnimation(QmAvatarId avatar, const std::string& animation) {
  QmObjectHandler* handler = Handler(avatar);
  QmObjectChar* body = BodyOf(handler);
  // BodyOf gives null for a null handler, so this one check covers the use of handler below as
  // well.
  if (!body) return;
  // Both kinds of movement are stopped first, or a walk still running could carry the body on
  // during the animation.
  body->StopByPath();
  body->StopMoveCoroutine();
  handler->SettingStartAnimInfo(animation, {}, kAutoSetting, true, {});
}

bool QmSpaceCharacters::IsStandingAnimation(QmAvatarId avatar) const {
  QmObjectChar* body = BodyOf(Handler(avatar));
  QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
  // Idling on a chair counts as standing too. Without a body or an animation control the answer is
  // false.
  return control && (control->IsMatchingOrRandomAnimation("stand01") || control->IsMatchingOrRandomAnimation("sitchairstand01"));
}

bool QmSpaceCharacters::HasOuterBalloon(QmAvatarId avatar) const {
  QmObjectHandler* handler = Handler(avatar);
  return handler && handler->Titles().OuterBallon() != nullptr;
}

void QmSpaceCharacters::SpawnOuterBalloon(QmAvatarId avatar, const std::string& profileUrl, OtherUserType type) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->Titles().SpawnOuterBallon(profileUrl, static_cast<int32_t>(type));
}

void QmSpaceCharacters::RemoveOuterBalloon(QmAvatarId avatar) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->Titles().DestroyOuterBallon();
}

void QmSpaceCharacters::UpdateEffectBuff(QmAvatarId avatar, const std::vector<int32_t>& itemIds,
                                         const std::vector<int32_t>& petIds) {
  if (QmObjectHandler* handler = Handler(avatar)) handler->Titles().UpdateEffectBuff(itemIds, petIds);
}

bool QmSpaceCharacters::HasSpot(int32_t index) const { return QmFieldSharedActionCtrl::GetActionCtrl(index) != nullptr; }

void QmSpaceCharacters::AttachToSpot(QmAvatarId avatar, int32_t index, bool immediate) {
  QmObjectHandler* handler = Handler(avatar);
  QmFieldSharedActionCtrl* spot = QmFieldSharedActionCtrl::GetActionCtrl(index);
  if (!handler || !spot) return;
  // Seated players show seated at once; a check-in walks there and sits down.
  if (immediate) spot->DoAttach(handler->SpotCharacter(), ePlayType::ImmediateNext);
  else spot->DoAttachAction(handler->SpotCharacter(), ePlayType::AutoSetting);
}

std::optional<int32_t> QmSpaceCharacters::AttachedSpot(QmAvatarId avatar) const {
  QmObjectHandler* handler = Handler(avatar);
  if (!handler) return std::nullopt;
  // The cast fails for a spot that is not a shared one and for no spot at all; both give nullopt.
  // The optional keeps a spot with index 0 apart from none.
  auto* shared = dynamic_cast<QmFieldSharedActionCtrl*>(QmFieldSpotOf(handler->Actions().DoAttachTargetCtrl().get()));
  return shared ? std::optional<int32_t>(shared->Index) : std::nullopt;
}

void QmSpaceCharacters::ClearSpot(int32_t index) {
  // Works from the spot's side by index, so it can free a spot whose occupant no longer exists.
  if (QmFieldSharedActionCtrl* spot = QmFieldSharedActionCtrl::GetActionCtrl(index)) spot->SetAttachedHandler(nullptr);
}

// ---- Pets

void QmSpacePets::Spawn(const std::string& ownerId, int32_t petId, int32_t evolution, QmAvatarId owner,
                        QmSpaceTile tile) {
  QmObjectHandler* handler = avatars_->Handler(owner);
  QmPetManager* pets = QmPetManager::Get();
  // The owner's avatar must be made before the pet; otherwise the spawn is skipped without notice.
  if (!handler || !pets) return;
  pets->Spawn(ownerId, petId, evolution, handler, {tile.x, tile.y}, false, false, false);
}

void QmSpacePets::Despawn(const std::string& ownerId, bool immediate) {
  if (QmPetManager* pets = QmPetManager::Instance()) pets->Despawn(ownerId, immediate);
}

bool QmSpacePets::Has(const std::string& ownerId) const {
  QmPetManager* pets = QmPetManager::Instance();
  return pets && pets->GetPetAICtrl(ownerId) != nullptr;
}

void QmSpacePets::Update(const std::string& ownerId, int32_t petId, int32_t evolution) {
  QmPetManager* pets = QmPetManager::Instance();
  QmPetAICtrl* pet = pets ? pets->GetPetAICtrl(ownerId) : nullptr;
  QmObjectHandler* handler = pet ? pet->PetHandler.Get() : nullptr;
  // Changes a pet that is already out and does not spawn a missing one.
  if (!handler) return;
  handler->DisplayPetID = petId;
  handler->DisplayPetEvolutionLv = evolution;
  // Comes last because the id and evolution set above describe the pet to be built.
  handler->InitPetObject();
}

void QmSpacePets::FollowPaths(const std::string& ownerId, const QmPathSegments& segments, MovePathVector2 target) {
  QmPetManager* pets = QmPetManager::Instance();
  QmPetAICtrl* pet = pets ? pets->GetPetAICtrl(ownerId) : nullptr;
  if (!pet) return;
  QmSegmentMap route;
  for (const auto& [node, run] : segments) route.Set(node, run);
  // The old walk ends before the new route is handed over, so the pet does not follow two at once.
  pet->StopMoveByPath();
  pet->SetSquarePaths(route, target.x, target.y);
}

void QmSpacePets::DespawnAll() {
  if (QmPetManager* pets = QmPetManager::Instance()) pets->DespawnAll(true);
}

void QmSpacePets::SpawnMine() {
  if (QmPetManager* pets = QmPetManager::Get()) pets->SpawnMyPet();
}

void QmSpacePets::InitSpace(FieldType space) {
  QmPetManager* pets = QmPetManager::Get();
  if (!pets) return;
  // Each case starts a routine on the pet manager, so the set-up may still be running when this
  // returns. Any space other than the two shared ones is set up as home.
  switch (space) {
    case FieldType::Square: pets->StartRoutine(pets->initSquare()); break;
    case FieldType::Association: pets->StartRoutine(pets->initGuild()); break;
    default: pets->StartRoutine(pets->initDovrel()); break;
  }
}

void QmSpacePets::InitPositions() {
  if (QmPetManager* pets = QmPetManager::Get()) pets->StartRoutine(pets->InitPosition_Pet());
}

bool QmSpacePets::HasBuffEffect(int32_t petId) const {
  const auto* row = Quenmar::GameData::DBC_PetData::GetData(petId, false);
  // A pet without a data row counts as having no effect.
  return row && !row->PBPBuffTypeEffName().empty();
}
