#pragma once
// QmObjectHandler: the light anchor placed wherever a character, pet or object copy appears. It
// registers by display type (the registry also names the room's own avatar and the visited
// friend), spawns its body from its look, makes the body follow it every frame, joins the
// shared depth-ordering list while active, and its body is returned by the once-a-frame sweep
// after it went inactive.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/debug/qm_layers.h"
#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/object.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"

class ICharLook;
class IQmSpotCharacter;
class QmCharLookDefault;
class QmCharacterFieldActions;
class QmCharacterMovement;
class QmCharacterTitles;
class QmObjectChar;
class IQmFarmingActionChar;
class IQmFieldOwnerHandler;
class QmUISortingOrderSetting;
class QmFieldDepthChecker;
class QmFieldObject;
class QmRendererClippingByNGUI;
namespace QmSpine {
class ISkeletonClipping;
class SkeletonRenderer;
}
namespace rt::ui {
class UIRect;
}

#define QM_OBJECT_HANDLER_DISPLAYS(X)                                                                     \
  X(MyChar, 0) X(Friend, 1) X(Npc, 2) X(CloneMyChar, 3) X(CustomCharWithID, 4) X(FieldObject, 5) X(FarmObject, 6) \
  X(RandomTestChar, 7) X(VisitChar, 8) X(SquareChar, 9) X(Pet, 10) X(GuildChar, 11)

// It is also the widget kit's object handler: displays and list rows show models through it.
class QmObjectHandler : public rt::Component, public IQmUIObjectHandler {
 public:
  RT_DESCRIBED(QmObjectHandler);
  RT_NESTED_ENUM(eDisplay, int32_t, QM_OBJECT_HANDLER_DISPLAYS);
  enum eOption : int32_t {
    UsePool = 1,
    AttachToChild = 2,
    ClippingByNGUI = 4,
    UnDefined0 = 8,
    UnDefined1 = 16,
    AlwaysUpdateTransfromRect = 32,
    TransformByUIRect = 64,
    UseColor = 128,
    IgnoreSound = 256,
    IgnoreEffect = 512,
    IgnoreUnregisterMaterialAtDisable = 1024,
    IgnoreDialogIdea = 2048,
    ZValueAutoSetting = 4096,
  };
  enum class eAnimSettingState : int32_t { None = 0, WaitSpawn = 1, SettingComplete = 2 };

  QmObjectHandler();
  ~QmObjectHandler() override;

  // ---- settings
  eDisplay DisplayType = eDisplay::CloneMyChar;
  int32_t DisplayNpcID = 0;
  int32_t DisplayFieldObjectID = 0;
  int32_t DisplayFarmObjectID = 0;
  int32_t DisplayPetID = 0;
  int32_t DisplayPetEvolutionLv = 0;
  int32_t SpawnOption = UsePool | AttachToChild;
  // Inside a window: the rectangles that clip the body or copy, and the one it is fitted into.
  rt::Ref<rt::ui::UIRect> ClippingRectFirst;
  rt::Vector2 ClippingFirstSoftness;
  rt::Ref<rt::ui::UIRect> ClippingRectSecond;
  rt::Vector2 ClippingSecondSoftness;
  rt::Ref<rt::ui::UIRect> TransformRect;
  eNGUIRectKind TargetNGUIRectKind = eNGUIRectKind::Small;
  bool SpawnAtActive = true;
  bool DespawnAtInActive = true;
  bool IsUniqueRoomChar = false;
  bool StartDirIsLeft = true;
  bool StartDirIsFront = true;
  std::string StartAniState = "stand01";
  std::string StartAttachedSkin;
  std::string SortingLayerName = "Default";
  int32_t SortingOrder = 0;
  bool ApplyMyLossyScale = false;
  // The in-game tint given to the body with UseColor.
  rt::Color VisibleColor = rt::Color::White();
  std::shared_ptr<QmCharLookDefault> NpcLook;
  std::shared_ptr<ICharLook> CustomCharLook;
  // The server key of the placed object a FieldObject copy shows (0: none).
  int64_t FieldObjectUniqueKey = 0;

  // ---- state
  bool IsRegistered() const { return isRegistered_; }
  bool IsAdded_ZValueAutoSettingList() const { return isAddedZList_; }
  QmObjectChar* CharObj() const;
  // The copy of a field or farm object, or none.
  QmFieldObject* FieldObj() const;
  // The body if any, else the copy.
  QmFieldDepthChecker* DepthChecker() const;
  QmUISortingOrderSetting* MySortingOrderSetting() const;
  bool HasOption(eOption bit) const { return (SpawnOption & bit) != 0; }
  bool IsUsePool() const { return HasOption(UsePool); }
  bool IsAttachToChild() const { return HasOption(AttachToChild); }
  bool IsZValueAutoSetting() const { return HasOption(ZValueAutoSetting); }
  bool IsUseColor() const { return HasOption(UseColor); }
  bool IsClippingByNGUI() const { return HasOption(ClippingByNGUI); }
  bool IsTransformByUIRect() const { return HasOption(TransformByUIRect); }
  bool IsAlwaysUpdateTransformRect() const { return HasOption(AlwaysUpdateTransfromRect); }
  static bool DisplayIsChar(eDisplay d) { return d != eDisplay::FieldObject && d != eDisplay::FarmObject; }
  bool IsLayerUI() const;
  void TakeSpawnType(QmFieldDepthChecker& shown) const;

  bool IsObjectActive() const { return mIsObjectActive; }
  void SetIsObjectActive(bool active);
  bool IsOcclusionByUI() const { return mIsOcclusionByUI; }
  void SetIsOcclusionByUI(bool occlusion);
  // Shows or hides the body now.
  void SetObjectRealActive(bool active);

  void SetDisplayType(eDisplay display);
  // The body follows the handler's world placement once (not with AttachToChild).
  void UpdateObjectTransform();

  // ---- the body
  // The id of what is shown and the look it comes from, by display type (none for object copies
  // and for the player's own types until the player's look is known).
  int32_t ObjectID() const;
  const ICharLook* ObjectLook();
  // Makes the view an NPC view showing npcId at its next spawn. The kind is switched only when it
  // differs, since a switch hands the body back and forgets the ids.
  void SetNpc(int32_t npcId);
  // Spawns the body for the display type or keeps the one that matches, then configures it.
  void SpawnObject();
  // Returns the body; without keeping ids the NPC and pet ids and the looks are forgotten.
  void DespawnObject(bool isSaveObjectId);
  // For the custom types only: the look is stored and the body made to match.
  bool InitCustomObject(std::shared_ptr<ICharLook> look);
  // The body matches the look (respawned when its id or kind differ); false for object copies.
  bool InitCharObject();
  bool InitPetObject();
  // For FieldObject, FarmObject and Pet handlers only: the ids (and the rectangle kind) are stored
  // and the copy or body spawned; any other type changes nothing. True when the item's copy
  // shows, or will once the hidden handler shows.
  bool SpawnFieldObjectInUI(int32_t itemId, int64_t uniqueKey, std::optional<eNGUIRectKind> rectKind);
  void SpawnFarmObjectInUI(int32_t farmId, eNGUIRectKind rectKind);
  void SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel, eNGUIRectKind rectKind);
  // The layer and order go to the body or copy, which leaves SortingOrder at its next free order.
  void SettingSortingOrder(const std::string& layer, int32_t order);
  void ReSettingSortingOrder(bool isUpdateRenderer);
  // With ClippingByNGUI: switches the copy's or body's clipping on or off.
  void SetEnable_RendererClippingByNGUI(bool enable);
  // Records the start animation and plays it on the body, or keeps it until a body exists.
  void SettingStartAnimInfo(const std::string& aniName, const std::string& attachedSkin, int32_t playType,
                            bool force, const std::string& prevAniName);
  eAnimSettingState Setting_State() const { return settingState_; }
  // Stores the tint and gives it to the body.
  void SettingVisibleColor(rt::Color color);

  // ---- the widget kit's port
  void SetClippingRectFirst(rt::ui::UIPanel* rect) override;
  void SetDisplayType(eDisplayType type) override;
  bool SpawnFieldObjectInUI(int32_t itemId) override;
  void SpawnPetObjectInUI(int32_t petId, int32_t evolutionLevel) override;
  bool HasFieldObject() const override;
  void DespawnObject() override;
  void InitCustomObject(const std::shared_ptr<CDPreviewChar>& look) override;
  void SettingStartAnimInfo(const std::string& animName) override;

  // ---- what the handler does with its character, each kept beside it once asked for
  // (qm_object_handler_parts.cpp: the handler's own file names no part but the titles, so the
  // parts stand above it)
  QmCharacterMovement& Movement();
  QmCharacterTitles& Titles();
  QmCharacterFieldActions& Actions();
  // The character as action spots see it; made once, owned here, so their weak links end with
  // the handler.
  const std::shared_ptr<IQmSpotCharacter>& SpotCharacter();
  // The character as the placed objects it farms at see it (made once, owned here).
  const std::shared_ptr<IQmFarmingActionChar>& FarmingCharacter();
  // The room's own avatar, the visited friend and visiting avatars show a title.
  bool IsDrawTitle() const;
  // Characters on the character layer that get an edge pointer while out of view.
  bool IsDrawOuterBalloon() const;

  // ---- the registry
  static void Register(QmObjectHandler* handler);
  static void UnRegister(QmObjectHandler* handler);
  static QmObjectHandler* UniqueRoomCharHandler() { return mWeakUniqueRoomCharHandler.Get(); }
  static QmObjectHandler* UniqueRoomFriendHandler() { return mWeakUniqueRoomFriendHandler.Get(); }
  // The newest registered handler of that type marked as the room's own.
  static QmObjectHandler* GetUniqueRoomChar(eDisplay display);
  // The registered handlers of that type, newest first.
  static std::vector<QmObjectHandler*> GetHandlers(eDisplay display);
  static void InitObjectAll(eDisplay display);
  static void DespawnAllObject();
  static void SetOcclusionByUI(bool occlusion);
  // The inactive-handler sweep, once a frame from the user manager.
  static void DespawnProcess();
  static void StopAllCoroutinesInDic();

  // Step of the depth-ordering list (set from the remote option at start-up).
  static inline float ZValueAutoSettingGap = -1;
  static const std::vector<rt::Ref<QmObjectHandler>>& ZValueAutoSettingList() { return zList_; }
  static bool IsModified_ZValueAutoSettingList() { return isModifiedZList_; }
  static bool IsDirtyDespawnProcess() { return isDirtyDespawn_; }
  static void ResetRegistry();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  static void ApplyZValueList();
  // The window's draw order (the sorting setting beside the handler) reaches the body's skeletons.
  void ApplyUIRenderQueue();
  // The copy spawned or kept for the object display types.
  void SpawnObjectCopy();
  // Placement in a window: fitted into TransformRect, clipped by the clipping rectangles.
  void FitToTransformRect();
  void ApplyClipping();
  // The body's skeletons, inactive ones too, gathered again only when the body's components
  // changed (its ComponentsStamp moved).
  const std::vector<QmSpine::SkeletonRenderer*>& BodySkeletons(QmObjectChar& body);
  // A body made for the handler is put under it at its origin (true: the caller scales it), or
  // follows the handler's world placement.
  bool PlaceBody(rt::Transform* body);
  static void SetUnique(rt::Ref<QmObjectHandler>& slot, QmObjectHandler* handler);
  // The player's own pet handler, hidden and shown with any other handler.
  static QmObjectHandler* MyPetHandler();
  // What the body or object copy is given as its owner: the movement's body owner.
  std::shared_ptr<IQmFieldOwnerHandler> OwnerForBody();

  bool isRegistered_ = false;
  bool isAddedZList_ = false;
  bool mIsObjectActive = true;
  bool mIsOcclusionByUI = false;
  rt::Ref<QmObjectChar> mCharObject;
  rt::Ref<QmFieldObject> mFieldObject;
  rt::Ref<QmUISortingOrderSetting> mySortingOrderSetting_;
  rt::KeptComponentsInChildren<QmSpine::SkeletonRenderer> bodySkeletons_;
  // The clip on each of bodySkeletons_' objects, as GetComponent finds it; found again whenever
  // that list was gathered again.
  std::vector<QmRendererClippingByNGUI*> bodySkeletonClips_;
  // The handler's own clipping last left on each of them (held, so no other takes its address):
  // while a skeleton still holds it, it needs no cast to be known.
  std::vector<std::shared_ptr<QmSpine::ISkeletonClipping>> bodySkeletonClippings_;
  bool bodySkeletonClipsKept_ = false;
  std::shared_ptr<ICharLook> playerLook_;
  eAnimSettingState settingState_ = eAnimSettingState::None;
  // A spawn asked while hidden, made when the handler shows.
  bool spawnWhenShown_ = false;
  std::string settingAniName_, settingSkin_, settingPrevAniName_;
  int32_t settingPlayType_ = 3;
  bool settingForce_ = false;
  std::unique_ptr<QmCharacterMovement> movement_;
  std::unique_ptr<QmCharacterTitles> titles_;
  std::unique_ptr<QmCharacterFieldActions> actions_;
  std::shared_ptr<IQmSpotCharacter> spotCharacter_;
  std::shared_ptr<IQmFarmingActionChar> farmingCharacter_;

  static inline std::map<eDisplay, std::vector<rt::Ref<QmObjectHandler>>> HandlerDic;
  static inline std::vector<rt::Ref<QmObjectHandler>> zList_;
  static inline bool isModifiedZList_ = false;
  static inline bool isDirtyDespawn_ = false;
  static inline rt::Ref<QmObjectHandler> mWeakUniqueRoomCharHandler;
  static inline rt::Ref<QmObjectHandler> mWeakUniqueRoomFriendHandler;
};
