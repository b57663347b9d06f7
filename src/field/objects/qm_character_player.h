#pragma once
// Plays a scripted scene on the field: timed actions put the player's character, NPCs and pets on
// tiles, walk them, play animations, show lines in their balloons and draw the camera after them.
// The characters and the camera are reached through the scene cast (the characters fill it).

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/grid/tile_coord.h"
#include "runtime/base/seam.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector2.h"

namespace rt {
class Transform;
}

// The character handlers' display kinds a scene uses; other kinds have no character.
enum class eQmSceneDisplay : int32_t { MyChar = 0, Npc = 2, CloneMyChar = 3, Pet = 10 };

// One character driven by a scene.
class IQmSceneActor {
 public:
  virtual ~IQmSceneActor() = default;
  virtual rt::Transform* ActorTransform() = 0;
  // A line in the character's speech balloon, without a click action.
  virtual void ShowDialog(const std::string& text, int32_t dialogKind, float seconds) = 0;
  virtual void SetDirection(bool front, bool left) = 0;
  // Played with no attached skin, set automatically, not forced.
  virtual void PlayAnimation(const std::string& animation) = 0;
  virtual void PutOnTile(TileCoord tile) = 0;
  // The NPC walk to the tile; IsWalking holds until it has finished.
  virtual void WalkTo(TileCoord tile) = 0;
  virtual bool IsWalking() const = 0;
};

// The characters, pools and camera a scene needs.
class IQmSceneCast {
 public:
  virtual ~IQmSceneCast() = default;
  // Pets and NPCs come from their pools under `parent`; MyChar is the player's own character.
  virtual std::shared_ptr<IQmSceneActor> Spawn(eQmSceneDisplay kind, int32_t npcId, int32_t petId,
                                               int32_t petEvolutionLv, rt::Transform* parent) = 0;
  // A pet or NPC back to its pool.
  virtual void Despawn(eQmSceneDisplay kind, const std::shared_ptr<IQmSceneActor>& actor) = 0;
  // zoomMax above 0 caps the zoom while following.
  virtual void FollowCamera(rt::Transform* target, rt::Vector2 offset, float zoomMax) = 0;
  virtual void StopFollowCamera() = 0;
  // The move markers are kept off while a scene plays.
  virtual void SetMoveIndicatorActive(bool active) = 0;
};

// No characters yet: nobody appears, the camera stays.
class QmNoSceneCast : public IQmSceneCast, public rt::SeamFallback {
 public:
  std::shared_ptr<IQmSceneActor> Spawn(eQmSceneDisplay, int32_t, int32_t, int32_t, rt::Transform*) override {
    return nullptr;
  }
  void Despawn(eQmSceneDisplay, const std::shared_ptr<IQmSceneActor>&) override {}
  void FollowCamera(rt::Transform*, rt::Vector2, float) override {}
  void StopFollowCamera() override {}
  void SetMoveIndicatorActive(bool) override {}
};

rt::Seam<IQmSceneCast>& SceneCastSeam();

class QmCharacterPlayer : public rt::Component {
 public:
  enum class eCharActionType : int32_t { Generate = 0, Walk = 1, Animation = 2 };

  struct CharAction {
    eQmSceneDisplay DisplayType = eQmSceneDisplay::CloneMyChar;
    int32_t DisplayNpcID = 0;
    int32_t DisplayPetID = 0;
    int32_t DisplayPetEvolutionLv = 1;
    eCharActionType ActionType = eCharActionType::Generate;
    rt::Vector2 worldPos{0, 0};
    TileCoord tileCoord;
    std::string anim = "stand01";
    bool isDirFront = true;
    bool isDirLeft = true;
    std::optional<std::string> dialogText;
    int32_t dialogType = 0;
    float dialogDuration = 0;
    bool followCamera = false;
    rt::Vector2 cameraOffset{0, 0};
    float cameraZoomFactor = 0;
    float time = 0;
    std::string handlerID;

    // "MyChar", "NPC_007", "PET_{id}_{level}" or "NONE"; cached once made.
    const std::string& GetHandlerID();
    CharAction Clone() const { return *this; }
  };

  float endWaitTime = 0;
  std::vector<CharAction> ActionList;

  // Ends any scene that runs, then starts this one (only while the game runs).
  void Play();
  void Stop();
  bool IsPlaying() const { return playing_; }
  const std::map<std::string, std::shared_ptr<IQmSceneActor>>& ObjectHandlerDic() const { return handlers_; }

 private:
  rt::Routine PlayAllActionList();
  rt::Routine PlayAction(size_t index, float waitSeconds);
  std::shared_ptr<IQmSceneActor> GetObjectHandler(CharAction& action);
  void DespawnCharacters();

  std::map<std::string, std::shared_ptr<IQmSceneActor>> handlers_;
  std::map<std::string, eQmSceneDisplay> kinds_;
  bool playing_ = false;
};
