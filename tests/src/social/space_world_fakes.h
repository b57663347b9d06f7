/*
 * Lets code that runs a shared space be tested against plain maps, lists and counters: a test
 * presets the answers, makes its calls and reads back what was asked. The field, avatar and pet
 * fakes hold separate state and are tied together only by the avatar ids that the caller passes
 * from one to another. Nothing moves with time, so a walk only sets a status, which stays until
 * another call or the test changes it. The menu screen differs in that it also writes to the
 * shared focus-menu object.
 */
#pragma once
// Recording stand-ins for the world the shared spaces stand in: a field whose steps run at once
// (loading-screen runs and next-step additions counted apart), avatars that remember what they
// were told, pets, and a screen with the focus menus.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "context/chat/cd_square_chat.h"
#include "social/qm_space_world.h"
#include "../token_screen.h"

// The type, object manager flag, size and blocked tiles are inputs that a test may change to steer
// the answers; the counters and lists only record calls.
struct FakeSpaceField : IQmSpaceField {
  FieldType type = FieldType::Dovrel;
  bool objectManager = true;
  int loadingScreens = 0;
  int nextSteps = 0;
  std::vector<std::pair<int32_t, int32_t>> settings;  // field id, options
  std::vector<int32_t> uiModes;
  std::vector<std::pair<QmAvatarId, bool>> cameras;
  int depthSorts = 0, npcDespawns = 0, shortcutRemovals = 0, zoneUpdates = 0;
  int32_t width = 32, height = 32;
  // Pairs of x and y, not node ids; AcceptsRoute converts each id before looking it up.
  std::set<std::pair<int32_t, int32_t>> blocked;

  FieldType CurFieldType() const override { return type; }
  void SetCurFieldType(FieldType t) override { type = t; }
  bool HasObjectManager() const override { return objectManager; }
  void RunLoading(std::vector<QmSpaceStep> steps) override {
    // Counted before the steps run, so a step that looks at the counter, or starts another
    // loading, already sees this one included.
    ++loadingScreens;
    for (auto& s : steps) s();
  }
  void AddStepsAtNext(std::vector<QmSpaceStep> steps) override {
    ++nextSteps;
    for (auto& s : steps) s();
  }
  void SettingField(int32_t id, int32_t options) override { settings.emplace_back(id, options); }
  void BeginUIMode(int32_t mode) override { uiModes.push_back(mode); }
  void RemoveShortcutBalloons() override { ++shortcutRemovals; }
  void DespawnEveryNPC() override { ++npcDespawns; }
  void FocusCamera(QmAvatarId avatar, bool instant) override { cameras.emplace_back(avatar, instant); }
  void SortDynamicDepth() override { ++depthSorts; }
  void UpdateZoneVisible() override { ++zoneUpdates; }
  // Zero-based with the upper bounds left out: at the default size x and y run from 0 to 31.
  // Blocked tiles are still on the grid.
  bool IsTileOnGrid(QmSpaceTile t) const override { return t.x >= 0 && t.y >= 0 && t.x < width && t.y < height; }
  // Node id x + y * width, as the route finder numbers them.
  bool AcceptsRoute(const QmPathSegments& route, QmSpaceTile target) const override {
    auto walkable = [&](int32_t id) {
      // The range test comes first so that only valid ids are split. With width 32, id 70 becomes
      // x 6, y 2, and is refused if blocked holds {6, 2}.
      return id >= 0 && id < width * height && !blocked.count({id % width, id / width});
    };
    // Each key is checked as well as the tiles of its run; a waypoint without a run, such as the
    // goal, is checked by its key alone. An empty route passes the loop, leaving the answer to the
    // target.
    for (const auto& [key, run] : route) {
      if (!walkable(key)) return false;
      if (run)
        for (int32_t id : *run)
          if (!walkable(id)) return false;
    }
    return IsTileOnGrid(target);
  }
  // Tiles are 1.5 wide and 0.75 high in world units, so tile {4, 3} lies at 6, 2.25.
  MovePathVector2 TileWorldPos(QmSpaceTile t) const override { return {t.x * 1.5f, t.y * 0.75f}; }
};

struct FakeAvatar {
  QmAvatarSpec spec;
  QmSpaceTile tile;
  std::optional<QmPathSegments> path;
  // Negative until a path is accepted, which tells a walk never started from one started with no
  // time elapsed.
  float elapsed = -1;
  std::optional<QmSpaceTile> walkTo;
  QmAvatarStatus status = QmAvatarStatus::Stand;
  std::string nickname, title;
  rt::Color color;
  // Counts SetLook calls only. The look given at creation sets lookCI but leaves this at 0.
  int looks = 0;
  int32_t lookCI = 0;
  std::string dialog;
  float dialogSeconds = 0;
  std::string emotionIcon;
  std::vector<std::string> animations;
  std::optional<OtherUserType> balloon;
  std::string balloonUrl;
  std::vector<int32_t> effectItems, effectPets;
  std::optional<int32_t> spot;
  // Keeps every attachment in order, while spot holds just the latest.
  std::vector<std::pair<int32_t, bool>> attaches;  // spot, immediate
  int stops = 0;
  int32_t spawnOption = 0;
  bool standingAnimation = true;
};

// Calls that touch one avatar mostly go through at(), which throws for an unknown or destroyed id,
// so a call made after an avatar has gone fails the test instead of quietly creating a new entry.
struct FakeSpaceAvatars : IQmSpaceAvatars {
  std::map<QmAvatarId, FakeAvatar> avatars;
  QmAvatarId own = 0;
  QmAvatarId next = 100;
  std::set<int32_t> spots{0, 1, 2};
  std::vector<int32_t> clearedSpots;
  // When false, WalkPath refuses and leaves the avatar's record untouched. WalkTo does not consult
  // it.
  bool walkable = true;

  // The player's own room character.
  QmAvatarId MakeOwn() {
    // Id 1 lies below the range that MakeAvatar hands out from 100, so the own avatar cannot
    // collide with another.
    own = 1;
    avatars[own].spawnOption = 1;
    return own;
  }
  FakeAvatar& At(QmAvatarId id) { return avatars.at(id); }

  QmAvatarId MakeAvatar(const QmAvatarSpec& spec) override {
    // Ids run 100, 101 and so on, and are not reused after a destruction, so a stale id never
    // reaches a newer avatar.
    QmAvatarId id = next++;
    FakeAvatar& a = avatars[id];
    a.spec = spec;
    a.nickname = spec.nickname;
    a.title = spec.title;
    a.color = spec.nameColor;
    // A spec without a look still makes an avatar here, with lookCI 0.
    a.lookCI = spec.look ? spec.look->CI : 0;
    return id;
  }
  void DestroyAvatar(QmAvatarId id) override { avatars.erase(id); }
  QmAvatarId OwnAvatar() const override { return own; }
  int32_t SpawnOption(QmAvatarId id) const override { return avatars.at(id).spawnOption; }
  void SetSpawnOption(QmAvatarId id, int32_t option) override { avatars.at(id).spawnOption = option; }
  void PlaceOnTile(QmAvatarId id, QmSpaceTile t) override { avatars.at(id).tile = t; }
  bool WalkPath(QmAvatarId id, const QmPathSegments& segments, float elapsed) override {
    if (!walkable) return false;
    FakeAvatar& a = avatars.at(id);
    a.path = segments;
    a.elapsed = elapsed;
    a.status = QmAvatarStatus::Move;
    return true;
  }
  // Records the goal but does not move the avatar: TileUnder keeps answering the last tile it was
  // placed on.
  void WalkTo(QmAvatarId id, QmSpaceTile t) override {
    avatars.at(id).walkTo = t;
    avatars.at(id).status = QmAvatarStatus::Move;
  }
  void StopWalk(QmAvatarId id) override {
    ++avatars.at(id).stops;
    avatars.at(id).status = QmAvatarStatus::Stand;
  }
  QmAvatarStatus Status(QmAvatarId id) const override { return avatars.at(id).status; }
  QmSpaceTile TileUnder(QmAvatarId id) const override { return avatars.at(id).tile; }
  void SetTitle(QmAvatarId id, const std::string& n, const std::string& t, rt::Color c) override {
    FakeAvatar& a = avatars.at(id);
    a.nickname = n;
    a.title = t;
    a.color = c;
  }
  void SetLook(QmAvatarId id, const GameFeed_Avatar& look) override {
    ++avatars.at(id).looks;
    avatars.at(id).lookCI = look.CI;
  }
  void SetDialogText(QmAvatarId id, const std::string& text, float seconds) override {
    avatars.at(id).dialog = text;
    avatars.at(id).dialogSeconds = seconds;
  }
  void SetDialogEmotion(QmAvatarId id, const std::string& icon, float seconds) override {
    // The icon leaves any earlier text in place, and the duration field is shared with
    // SetDialogText, so it belongs to whichever was called last.
    avatars.at(id).emotionIcon = icon;
    avatars.at(id).dialogSeconds = seconds;
  }
  void PlayAnimation(QmAvatarId id, const std::string& animation) override {
    avatars.at(id).animations.push_back(animation);
  }
  bool IsStandingAnimation(QmAvatarId id) const override { return avatars.at(id).standingAnimation; }
  bool HasOuterBalloon(QmAvatarId id) const override { return avatars.at(id).balloon.has_value(); }
  void SpawnOuterBalloon(QmAvatarId id, const std::string& url, OtherUserType type) override {
    avatars.at(id).balloon = type;
    avatars.at(id).balloonUrl = url;
  }
  void RemoveOuterBalloon(QmAvatarId id) override { avatars.at(id).balloon.reset(); }
  void UpdateEffectBuff(QmAvatarId id, const std::vector<int32_t>& items, const std::vector<int32_t>& pets) override {
    avatars.at(id).effectItems = items;
    avatars.at(id).effectPets = pets;
  }
  bool HasSpot(int32_t index) const override { return spots.count(index) > 0; }
  void AttachToSpot(QmAvatarId id, int32_t index, bool immediate) override {
    // The index is not checked against spots, and the tile stays as it was; a test that needs the
    // seat to exist asks HasSpot.
    FakeAvatar& a = avatars.at(id);
    a.spot = index;
    a.attaches.emplace_back(index, immediate);
    a.status = QmAvatarStatus::FurnitureAction;
  }
  std::optional<int32_t> AttachedSpot(QmAvatarId id) const override { return avatars.at(id).spot; }
  // Only noted. An avatar attached to the spot keeps it, so AttachedSpot still gives the index
  // afterwards.
  void ClearSpot(int32_t index) override { clearedSpots.push_back(index); }
};

// Pets are keyed by their owner's name, so an owner has one at most.
struct FakeSpacePets : IQmSpacePets {
  struct Pet {
    int32_t id = 0, evolution = 0;
    QmAvatarId owner = 0;
    QmSpaceTile tile;
    std::optional<QmPathSegments> follow;
  };
  std::map<std::string, Pet> pets;
  std::vector<std::pair<std::string, bool>> despawns;  // owner, immediate
  int despawnAll = 0, mine = 0, positions = 0;
  std::vector<FieldType> inits;
  std::set<int32_t> buffPets;

  void Spawn(const std::string& owner, int32_t petId, int32_t evo, QmAvatarId avatar, QmSpaceTile tile) override {
    // Replaces the owner's earlier pet whole, which also clears any path it was following.
    pets[owner] = Pet{petId, evo, avatar, tile, std::nullopt};
  }
  void Despawn(const std::string& owner, bool immediate) override {
    // Recorded even when the owner has no pet, so the list shows the requests and not the pets
    // removed.
    despawns.emplace_back(owner, immediate);
    pets.erase(owner);
  }
  bool Has(const std::string& owner) const override { return pets.count(owner) > 0; }
  void Update(const std::string& owner, int32_t petId, int32_t evo) override {
    // Indexing creates the entry when the owner has none, so Has answers true after an update
    // without a spawn. FollowPaths does the same.
    pets[owner].id = petId;
    pets[owner].evolution = evo;
  }
  void FollowPaths(const std::string& owner, const QmPathSegments& segments, MovePathVector2) override {
    pets[owner].follow = segments;
  }
  void DespawnAll() override {
    ++despawnAll;
    pets.clear();
  }
  void SpawnMine() override { ++mine; }
  void InitSpace(FieldType space) override { inits.push_back(space); }
  void InitPositions() override { ++positions; }
  bool HasBuffEffect(int32_t petId) const override { return buffPets.count(petId) > 0; }
};

// A screen with the focus menus: ShowMenus shows them for those players.
struct FakeMenuScreen : QmTokenScreen {
  // The character menu for the first player, the object variant for the second.
  void ShowMenus(const std::vector<std::string>& players) {
    // The order ties player 0 to the character menu and player 1 to the object variant. The loop
    // stops at two, so further names are ignored.
    const eQmWindowType menus[] = {eQmWindowType::Square_Menu_Focus_Char, eQmWindowType::Square_Menu_Focus_Char_4B};
    for (size_t i = 0; i < players.size() && i < 2; ++i) {
      // Marks the menu as shown on this screen before its player is set on the shared menu object,
      // which outlives the screen.
      shown.insert(menus[i]);
      CDSquareMenuFocusChar::Get()->SetMenuPlayer(menus[i], players[i]);
    }
  }
};
