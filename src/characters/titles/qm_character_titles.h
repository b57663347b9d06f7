#pragma once
// What a character handler shows around its character: the balloon with name and title, lines
// of speech and ideas, emotion icons, the friend's lines, the pointer at the screen edge while
// the character is out of view, and buff effects on its skeleton. The balloon comes from the
// dialog manager's pool and goes back to it; buff effects asked for before a body exists wait
// for it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/seam.h"
#include "runtime/base/signal.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class QmObjectHandler;
class QmSkelAnimControl;
class QmUIWindowBalloonDialog;
enum class eSkelAnimEvent : int32_t;
namespace rt {
class Transform;
}

// The effects drawn on a body's skeletons (the wiring installs the skeleton effects below).
class IQmCharacterBuffEffects {
 public:
  virtual ~IQmCharacterBuffEffects() = default;
  enum eKind : int32_t { Buff = 4, PetBuff = 8 };
  // An effect at the skeleton's root; false when it could not be added.
  virtual bool AddBuffEffect(QmSkelAnimControl& control, const std::string& name, bool follow, bool rotate,
                             eKind kind) = 0;
  // Every live effect of the kind goes.
  virtual void DespawnEffects(QmSkelAnimControl& control, eKind kind) = 0;
};
rt::Seam<IQmCharacterBuffEffects>& CharacterBuffEffectsSeam();

// The effects as the body's skeleton effects (at its root bone, under the kind's mask).
class QmSkeletonBuffEffects final : public IQmCharacterBuffEffects {
 public:
  bool AddBuffEffect(QmSkelAnimControl& control, const std::string& name, bool follow, bool rotate,
                     eKind kind) override;
  void DespawnEffects(QmSkelAnimControl& control, eKind kind) override;
};

// The pointer at the screen edge toward a character out of view (the field's edge pointers
// fill it: they stand above the characters).
class IQmCharacterEdgePointer {
 public:
  virtual ~IQmCharacterEdgePointer() = default;
  virtual void SetActive(bool active) = 0;
  // Placed at that edge (1 above, 2 left, 3 right, 4 below), turned toward the field point.
  virtual void SetRotation(rt::Vector3 target, int32_t side) = 0;
  // The character's picture changed (the player chose another main photo).
  virtual void SetProfileIcon(const std::string& url) = 0;
};
class IQmCharacterEdgePointers {
 public:
  virtual ~IQmCharacterEdgePointers() = default;
  // A hidden pointer under the field balloon panel showing the character's picture or icon;
  // none while there is no panel.
  virtual std::shared_ptr<IQmCharacterEdgePointer> Spawn(QmObjectHandler& handler, const std::string& profileUrl,
                                                         int32_t otherUserType) = 0;
};
rt::Seam<IQmCharacterEdgePointers>& CharacterEdgePointersSeam();

class QmCharacterTitles {
 public:
  enum class eDialogKind : int32_t { Normal = 0, Visitor = 1, Idea = 2, Emotion = 3 };
  // Friend-script kinds of the visited friend's lines.
  static constexpr int32_t FSGETHEART = 1, FSEATFOOD = 2, FSSITCHAIR = 3;
  // The balloon's anchor bone on the skeletons.
  static constexpr const char* kBalloonBone = "UI_Cinfo";
  struct EffectBuff {
    int32_t ItemId = 0;
    float Interval = 0;
    float StartTime = 0;
  };

  explicit QmCharacterTitles(QmObjectHandler& handler) : handler_(handler) {}

  // ---- settings given by the code that places the character
  rt::Ref<rt::Transform> TitleTransform;
  std::string CustomChar_NickName;
  std::string CustomChar_ProfileUrl;
  std::string CustomChar_Title;
  rt::Color SquareMyCharNameColor{0.7176471f, 0.8901961f, 0.23529412f, 1};

  QmUIWindowBalloonDialog* BalloonDialog() const;
  const std::optional<std::string>& LastSettingName() const { return lastName_; }
  const std::optional<std::string>& LastSettingTitle() const { return lastTitle_; }
  IQmCharacterEdgePointer* OuterBallon() const { return outer_.get(); }

  // ---- titles
  void ShowTitle();
  void HideTitle();
  void SetTitle(const std::string& name, const std::string& title, rt::Color nameColor = rt::Color::White());
  rt::Color GetNickNameColor() const;
  // Once a frame: a titled character whose name was asked for before its field stood, whose
  // field changed kind (the own avatar's colour depends on it) or left the edit mode, shows it
  // again.
  void FollowFieldKind();
  void SetActiveTitle(bool active);
  static void SetActiveTitleAll(bool active);

  // ---- lines and emotions (text from other players arrives escaped)
  void SetDialogText(eDialogKind kind, const std::string& text, float duration, std::function<void()> onClick);
  void SetDialogEmotion(eDialogKind kind, const std::string& iconName, float duration);
  void SetHideDialogEmotion();
  void SetHideBallonDialog(bool instant);
  void ShowFriendScript(int32_t kind);
  // Automatic state changes of the body: a random idle of the player's avatar may bring an idea.
  void OnSkelAnimEvent(eSkelAnimEvent kind, const std::string& previous, const std::string& next);

  // ---- the edge pointer
  // Only for the kinds that draw one; the handler owns it until the next spawn or its body goes.
  void SpawnOuterBallon(const std::string& profileUrl, int32_t otherUserType);
  void DestroyOuterBallon() { outer_.reset(); }
  // 0 on screen, 1 above, 2 left, 3 right, 4 below.
  int32_t CheckOutOfCamera() const;
  // The side of a main-camera viewport point (the edges themselves count as on screen).
  static int32_t SideOfViewport(rt::Vector3 viewport);
  void CheckOuterBallon();

  // ---- buff effects
  void UpdateEffectBuff(const std::vector<int32_t>& itemIds, const std::vector<int32_t>& petIds);
  // The parked lists, once a body exists.
  void OnSpawnEffectBuff();
  void StartEffectBuff(int32_t itemId);
  bool AddEffectBuff(int32_t itemId, float& interval);
  bool AddEffectBuffFromPet(int32_t petId, const std::string& name);
  void UpdateIntervalEffectBuff();
  const std::vector<int32_t>& EffectBuffItemIDList() const { return m_EffectBuffItemIDList; }
  const std::vector<EffectBuff>& IntervalEffectBuffList() const { return m_IntervalEffectBuffList; }
  const std::vector<int32_t>& SpawnEffectBuffItemIDList() const { return m_SpawnEffectBuffItemIDList; }
  const std::vector<int32_t>& SpawnEffectPetIDList() const { return m_SpawnEffectPetIDList; }
  const std::vector<int32_t>& PetEffectBuffList() const { return m_PetEffectBuffList; }

  // ---- after all per-frame updates
  void UpdateBalloonDialog();

 private:
  bool InSharedSpace() const;
  QmSkelAnimControl* Control() const;
  // A balloon of the template, the old one of another template closed at once.
  QmUIWindowBalloonDialog* BalloonOfKind(int32_t prefabKind, bool keepName);

  QmObjectHandler& handler_;
  rt::Ref<QmUIWindowBalloonDialog> balloon_;
  std::shared_ptr<IQmCharacterEdgePointer> outer_;
  std::optional<std::string> lastName_, lastTitle_;
  int shownFieldKind_ = -1;  // the field kind (twice, plus 1 in the edit mode) the name was last shown for; -1 before a field
  rt::Connection emotionHide_;
  std::vector<int32_t> m_EffectBuffItemIDList;
  std::vector<EffectBuff> m_IntervalEffectBuffList;
  std::vector<int32_t> m_SpawnEffectBuffItemIDList;
  std::vector<int32_t> m_SpawnEffectPetIDList;
  std::vector<int32_t> m_PetEffectBuffList;
};
