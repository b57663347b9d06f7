#pragma once
// The staging steps between the player's actions: the camera follows or lets go, the avatar or
// a tutorial NPC walks, tutorial NPCs come and go, play an animation, the screen fades, a
// tutorial text shows in a talk balloon or the comment window, and windows and modes open or
// close. While the skip flag is set each only waits to the end of the frame.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/engine/math/color.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_guides.h"
#include "tutorial/steps/qm_tutorial_step_types.h"

class QmObjectHandler;

// The character a step moves or animates: the avatar, or the tutorial NPC of the id.
QmObjectHandler* QmTutorialStepCharacter(TTargetType type, int32_t npcId);

class QmTask_TutorialStep_Camera : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Camera);
  static constexpr const char* kTitle = "카메라 팔로잉";
  static constexpr float kDetachZoomMax = 0.77f;
  QmTask_TutorialStep_Camera() { TutorialType = "QmTask_TutorialStep_Camera"; }

  bool IsAttatchCamera = false;
  TFollowTargetType AttachCameraTargetType = TFollowTargetType::AVARTAR;
  int32_t TargetNPCId = 0;
  int32_t TargetObjectId = 0;
  std::string TargetName;
  int32_t CameraOffset_X = 0, CameraOffset_Y = 0;
  float ZoomFactor = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_MoveChar : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_MoveChar);
  static constexpr const char* kTitle = "캐릭터 이동";
  QmTask_TutorialStep_MoveChar() { TutorialType = "QmTask_TutorialStep_MoveChar"; }

  bool IsTeleport = false;
  TTargetType moveTargetType = TTargetType::MY_CHAR;
  TMoveType moveType = TMoveType::TO_COORD;
  int32_t NPC_Id = 0;
  int32_t MoveToCoord_X = 0, MoveToCoord_Y = 0;
  int32_t targetItemId = 0;
  float waitDelay = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
  // Next to one placed object of the item, picked uniformly: the first walkable of the tiles
  // right of, below and diagonally before it, one move.
  rt::Routine MoveToItem(rt::Ref<QmObjectHandler> MyChar, int32_t itemId);
};

class QmTask_TutorialStep_NPCSpawn : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_NPCSpawn);
  static constexpr const char* kTitle = "NPC 생성, 삭제";
  QmTask_TutorialStep_NPCSpawn() { TutorialType = "QmTask_TutorialStep_NPCSpawn"; }

  TSpawnType spawnType = TSpawnType::SPAWN;
  int32_t NPC_Id = 0;
  int32_t SpawnCoord_X = 0, SpawnCoord_Y = 0;
  float waitDelay = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_AvartarAnim : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_AvartarAnim);
  static constexpr const char* kTitle = "아바타 애니메이션";
  QmTask_TutorialStep_AvartarAnim() { TutorialType = "QmTask_TutorialStep_AvartarAnim"; }

  TTargetType TargetType = TTargetType::MY_CHAR;
  int32_t NPC_Id = 0;
  std::string AnimName;
  float waitDelay = 0;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_FadeInOut : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_FadeInOut);
  static constexpr const char* kTitle = "Fade In Out";
  // The UI services' default fade, when they are up.
  QmTask_TutorialStep_FadeInOut();

  TFadeType FadeType = TFadeType::FADE_IN;
  float duration = 0.3f;
  TutorialColor color;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_Talk : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_Talk);
  static constexpr const char* kTitle = "말풍선 출력";
  QmTask_TutorialStep_Talk() { TutorialType = "QmTask_TutorialStep_Talk"; }

  bool isStop = false;
  int32_t NPCId = 0;
  TTalkType TalkType = TTalkType::TalkBallon;
  int32_t SelectIndex = 0;
  float offset_Y = 0;
  std::string NPCName;
  std::string Message;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

class QmTask_TutorialStep_OpenUI : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_OpenUI);
  static constexpr const char* kTitle = "UI 열기 닫기";
  static constexpr float kWaitSeconds = 1.0f;
  QmTask_TutorialStep_OpenUI() { TutorialType = "QmTask_TutorialStep_OpenUI"; }

  bool CloseWindow = false;
  bool IsFullScreenGuide = false;
  TUIType Target_UI_Type = TUIType::None;
  std::string Target_UI_Mode_Str;
  std::string Target_UI_Window_Str;

  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};
