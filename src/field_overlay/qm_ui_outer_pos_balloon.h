#pragma once
// Edge pointers: when a character or an expedition object leaves the visible field, a pointer
// at the screen edge shows who or what it is and where it went; a tap brings the camera back.
// Owners make one copy under the balloon panel (so it hides with the panel) and drive it every
// frame.

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

class QmUIUrlImageLoader;
namespace rt {
class GameObject;
}
namespace rt::ui {
class UISprite;
}

enum class OuterSide : int32_t { None = 0, TOP = 1, LEFT = 2, RIGHT = 3, BOTTOM = 4 };
enum class OtherUserType : int32_t { None = 0, Friends = 1, Guild = 2, Both = 3 };

// The display kinds of the character component that the pointer tells apart.
namespace QmOuterPosDisplay {
inline constexpr int32_t Npc = 2;
inline constexpr int32_t SquareChar = 9;
inline constexpr int32_t GuildChar = 11;
}  // namespace QmOuterPosDisplay

class QmUICharOuterPosBalloon : public rt::Component {
 public:
  RT_DESCRIBED(QmUICharOuterPosBalloon);

  OuterSide outerSide = OuterSide::None;
  // The character: its object (the camera's focus) and its display kind, set by the owner.
  rt::Ref<rt::GameObject> targetHandler;
  int32_t targetDisplay = 0;
  rt::Ref<rt::GameObject> IconGroup;
  rt::Ref<rt::ui::UISprite> IconNguiSprite;
  rt::Ref<rt::GameObject> IconProfileSprite;
  rt::Ref<QmUIUrlImageLoader> PhotoImageLoader;
  rt::Ref<rt::ui::UISprite> Sprite_BG;
  rt::Color Color_Character{1, 1, 1, 1}, Color_NPC{1, 1, 1, 1}, Color_SquareUser{1, 1, 1, 1}, Color_GuildeUser{1, 1, 1, 1};
  std::string currentUrl;
  int32_t currentNpcId = 0;
  OtherUserType m_otherUserType = OtherUserType::None;

  void SetProfileIcon(const std::string& url, int32_t displayType, OtherUserType otherUserTyp);
  void SetProfileIcon(const std::string& url, int32_t displayType);
  void SetProfileIcon_NPC(int32_t npcId);
  // Places the pointer at the edge toward the target's field point, turned toward it.
  void SetRotation(rt::Vector3 target, OuterSide side);
  void SetActive(bool flag);
  void OnClickItem();

  static float ContAngle(rt::Vector3 fwd, rt::Vector3 targetDir);
  static float AngleDir(rt::Vector3 fwd, rt::Vector3 targetDir, rt::Vector3 up);
  static float AngleBetween(rt::Vector2 vector1, rt::Vector2 vector2);

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;
};

class QmUIObjectOuterPosBalloon : public rt::Component {
 public:
  RT_DESCRIBED(QmUIObjectOuterPosBalloon);
  enum class Type_ObjectWithBalloon : int32_t { HotAirBalloon = 0, Voyage = 1, Reward = 2, Max = 3 };

  rt::Ref<rt::GameObject> topSprite, bottomSprite, leftSprite, rightSprite;
  rt::Ref<rt::ui::UISprite> iconSprite;
  OuterSide outerSide = OuterSide::None;
  rt::Ref<rt::GameObject> targetHandler;
  Type_ObjectWithBalloon m_defaultBalloonType = Type_ObjectWithBalloon::Max;

  void SetBalloonType(Type_ObjectWithBalloon balloonType);
  void ChangeBalloonType(Type_ObjectWithBalloon balloonType);
  void ReturnBalloonType() { ChangeBalloonType(m_defaultBalloonType); }
  void ChangeState(bool onOff);
  void SetDirection(OuterSide side);
  void SetActive(bool flag);
  void OnClickItem();
  // The edge of a viewport point off screen (none on screen or during the tutorial), and the
  // pointer's clamped viewport point.
  static OuterSide SideOfViewport(rt::Vector3 viewport);
  static rt::Vector3 ClampedViewport(rt::Vector3 viewport);

 protected:
  bool OnMessage(std::string_view name, const std::any& arg) override;
  bool HandlesMessage(std::string_view name) const override;

 private:
  bool typeSet_ = false;
};
