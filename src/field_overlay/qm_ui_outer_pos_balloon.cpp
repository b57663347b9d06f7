/*
 * Two edge pointers share one idea: the caller says which side the target left by, the widget
 * shows it, and a tap hands the target's object to the field balloon features for focusing. The
 * character pointer moves and turns its own transform in SetRotation, and remembers its last
 * address and NPC id so that SetActive can show the picture again. The expedition pointer leaves
 * its transform alone and switches between four arrow objects, while two static helpers work out
 * the side and the clamped place from a viewport point. targetHandler and targetDisplay have to be
 * set before a pointer is activated or tapped.
 */
#include "field_overlay/qm_ui_outer_pos_balloon.h"

#include <algorithm>
#include <cmath>

#include "field/grid/constants.h"
#include "field_overlay/qm_field_balloon_features.h"
#include "gamedata/world/npc_data.h"
#include "network/qm_network.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/vector2.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_event_names.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui_base/shared/atlas/qm_ui_atlas_manager.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui_base/shared/qm_util_profile_image.h"

RT_ROOT_RECORD(QmUICharOuterPosBalloon, RT_FIELD(IconGroup), RT_FIELD(IconNguiSprite), RT_FIELD(IconProfileSprite),
               RT_FIELD(PhotoImageLoader), RT_FIELD(Sprite_BG), RT_FIELD(Color_Character), RT_FIELD(Color_NPC),
               RT_FIELD(Color_SquareUser), RT_FIELD(Color_GuildeUser))
RT_COMPONENT(QmUICharOuterPosBalloon)
RT_ROOT_RECORD(QmUIObjectOuterPosBalloon, RT_FIELD(topSprite), RT_FIELD(bottomSprite), RT_FIELD(leftSprite),
               RT_FIELD(rightSprite), RT_FIELD(iconSprite))
RT_COMPONENT(QmUIObjectOuterPosBalloon)

namespace {

// The field camera hook wins when it is set and gives a camera. Otherwise the main camera stands
// in, and SetRotation still checks the result for null.
rt::Camera* MainFieldCamera() {
  if (QmUtil::FieldCamera)
    if (rt::Camera* camera = QmUtil::FieldCamera()) return camera;
  return rt::Camera::Main();
}

void Show(const rt::Ref<rt::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// ---- the character pointer

bool QmUICharOuterPosBalloon::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnClick) {
    OnClickItem();
    return true;
  }
  return Component::OnMessage(name, arg);
}

// Has to name the same message that OnMessage acts on, so the two change together.
bool QmUICharOuterPosBalloon::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || Component::HandlesMessage(name);
}

void QmUICharOuterPosBalloon::SetProfileIcon(const std::string& url, int32_t displayType, OtherUserType otherUserTyp) {
  // Stored before the network check in the shorter overload. Later calls without a relation, such
  // as the one from SetActive, tint by this value.
  m_otherUserType = otherUserTyp;
  SetProfileIcon(url, displayType);
}

void QmUICharOuterPosBalloon::SetProfileIcon(const std::string& url, int32_t displayType) {
  // On any other network kind the tint, the address and the icons all stay as they were.
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) return;
  // SetActive passes currentUrl itself, so this can be a self-assignment, which std::string
  // allows.
  currentUrl = url;
  if (Sprite_BG) {
    if (displayType == QmOuterPosDisplay::GuildChar) {
      // Only Both gives a guild character the square colour; Friends, Guild and None all give the
      // guild colour.
      Sprite_BG->SetColor(m_otherUserType == OtherUserType::Both ? Color_SquareUser : Color_GuildeUser);
    } else if (displayType == QmOuterPosDisplay::SquareChar) {
      if (m_otherUserType == OtherUserType::Friends || m_otherUserType == OtherUserType::Both)
        Sprite_BG->SetColor(Color_SquareUser);
      else if (m_otherUserType == OtherUserType::Guild)
        Sprite_BG->SetColor(Color_GuildeUser);
      // No relation: the tint stays as it was.
    } else {
      Sprite_BG->SetColor(Color_Character);
    }
  }
  // Both icons go off before the address is looked at, so a character without a picture shows no
  // leftover NPC icon.
  if (IconNguiSprite) IconNguiSprite->GetGameObject()->SetActive(false);
  Show(IconProfileSprite, false);
  rt::GameObject* loader = PhotoImageLoader ? PhotoImageLoader->GetGameObject() : nullptr;
  if (url.empty()) {
    if (loader) loader->SetActive(false);
    return;
  }
  if (loader) loader->SetActive(true);
  // Through the image gate: a refused address shows the template's picture.
  QmUtil::SetProfileImage(url, PhotoImageLoader.Get(), nullptr, true, url.rfind("http", 0) != 0, nullptr, true);
}

void QmUICharOuterPosBalloon::SetProfileIcon_NPC(int32_t npcId) {
  if (Sprite_BG) Sprite_BG->SetColor(Color_NPC);
  // Kept even when no row is found, because SetActive asks again with this id.
  currentNpcId = npcId;
  if (IconNguiSprite) IconNguiSprite->GetGameObject()->SetActive(true);
  Show(IconProfileSprite, false);
  if (PhotoImageLoader) PhotoImageLoader->GetGameObject()->SetActive(false);
  const auto* row = Quenmar::GameData::DBC_NpcData::GetData(npcId, false);
  // The sprite is already switched on here, so an NPC without a row or an icon name keeps whatever
  // picture the sprite had before.
  if (!row || row->NpcIcon().empty() || !IconNguiSprite) return;
  if (const QmUIAtlasManager* atlases = QmUIAtlasManager::Get())
    atlases->SetSpriteInfo(IconNguiSprite.Get(), row->AtlasType, row->NpcIcon());
  else
    IconNguiSprite->SetSpriteName(row->NpcIcon());
}

// The side picks the edge and the base angle; on the left and right edges the target's height
// refines both. For LEFT with a viewport height of 1.3, x is 0, y is 0.93 and the angle 45 becomes
// -45, so the pointer turns by 45 about z. For RIGHT at height 0.5 the height is kept and the
// angle is 90.
void QmUICharOuterPosBalloon::SetRotation(rt::Vector3 target, OuterSide side) {
  outerSide = side;
  rt::Camera* camera = MainFieldCamera();
  if (!camera) return;
  const rt::Vector3 vp = camera->WorldToViewportPoint(target);
  // TOP and BOTTOM keep the target's own x, so the pointer slides along the edge with the target.
  float x = vp.x, y = vp.y, angle = 0;
  switch (side) {
    case OuterSide::TOP: y = 0.93f; break;
    case OuterSide::BOTTOM: y = 0; angle = 180; break;
    case OuterSide::LEFT:
    case OuterSide::RIGHT: {
      const bool left = side == OuterSide::LEFT;
      x = left ? 0.0f : 1.0f;
      if (vp.y > 1.1f) {
        y = 0.93f;
        angle = 45;
      } else if (vp.y < -0.1f) {
        y = 0;
        angle = 135;
      } else {
        angle = 90;
      }
      if (left) angle = -angle;
      break;
    }
    case OuterSide::None: break;
  }
  rt::Transform* t = GetTransform();
  // Without a side the pointer stays where it is, and both turns below go back to zero.
  if (side != OuterSide::None) {
    const rt::Vector3 fieldPoint = camera->ViewportToWorldPoint({x, y, t->Position().z});
    const rt::Vector3 ui = QmUtil::CalcWorldToNgui(fieldPoint);
    t->SetPosition({ui.x, ui.y, t->Position().z});
  }
  t->SetLocalEulerAngles({0, 0, -angle});
  // The opposite turn cancels the pointer's own for a group hanging below it, so the icon stays
  // upright.
  if (IconGroup) IconGroup->GetTransform()->SetLocalEulerAngles({0, 0, angle});
}

void QmUICharOuterPosBalloon::SetActive(bool flag) {
  if (GetGameObject()->ActiveSelf() != flag) GetGameObject()->SetActive(flag);
  // Showing applies the stored picture again on each call, even if the object was already active,
  // so a changed targetDisplay takes effect here.
  if (!flag) return;
  if (targetDisplay == QmOuterPosDisplay::Npc)
    SetProfileIcon_NPC(currentNpcId);
  else
    SetProfileIcon(currentUrl, targetDisplay);
}

void QmUICharOuterPosBalloon::OnClickItem() {
  if (Constants::IsStartTutorial) return;
  if (targetHandler) FieldBalloonFeaturesSeam().Get().FocusTarget(targetHandler.Get());
}

// The sign of the triple product tells on which side of fwd the target lies. With fwd (0,0,1),
// target (1,0,0) and up (0,1,0) it is 1; with target (-1,0,0) it is -1; parallel vectors give 0.
float QmUICharOuterPosBalloon::AngleDir(rt::Vector3 fwd, rt::Vector3 targetDir, rt::Vector3 up) {
  const float d = rt::Vector3::Dot(rt::Vector3::Cross(fwd, targetDir), up);
  return d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f);
}

// Turns the unsigned angle into a full circle by the side AngleDir reports: from (0,0,1) to
// (-1,0,0) the angle is 90 on the negative side, so the result is 270.
float QmUICharOuterPosBalloon::ContAngle(rt::Vector3 fwd, rt::Vector3 targetDir) {
  // The unsigned angle between the two, in degrees.
  const float lengths = fwd.Magnitude() * targetDir.Magnitude();
  // A vector of almost no length gives 0 instead of a division by zero, and the clamp keeps
  // rounding from pushing acos out of its domain into NaN.
  float angle = lengths < 1e-15f ? 0.0f
                                 : std::acos(std::clamp(rt::Vector3::Dot(fwd, targetDir) / lengths, -1.0f, 1.0f)) *
                                       57.295776f;
  if (AngleDir(fwd, targetDir, rt::Vector3::Up()) == -1) angle = 360.0f - angle;
  // An angle rounded to 0 on the negative side has just become 360; this folds it back to 0.
  if (angle > 359.9999f) angle -= 360.0f;
  return angle;
}

// Signed, from -180 to 180 degrees: (1,0) to (0,1) gives 90, and the reverse gives -90.
float QmUICharOuterPosBalloon::AngleBetween(rt::Vector2 vector1, rt::Vector2 vector2) {
  const float cross = vector1.x * vector2.y - vector1.y * vector2.x;
  const float dot = vector1.x * vector2.x + vector1.y * vector2.y;
  return std::atan2(cross, dot) * 57.295776f;
}

// ---- the expedition object pointer

bool QmUIObjectOuterPosBalloon::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::ui::UIEvent::OnClick) {
    OnClickItem();
    return true;
  }
  return Component::OnMessage(name, arg);
}

bool QmUIObjectOuterPosBalloon::HandlesMessage(std::string_view name) const {
  return name == rt::ui::UIEvent::OnClick || Component::HandlesMessage(name);
}

void QmUIObjectOuterPosBalloon::SetBalloonType(Type_ObjectWithBalloon balloonType) {
  // The first type ever set becomes the default that ReturnBalloonType goes back to; later calls
  // change only the picture.
  if (!typeSet_) {
    typeSet_ = true;
    m_defaultBalloonType = balloonType;
  }
  ChangeBalloonType(balloonType);
}

void QmUIObjectOuterPosBalloon::ChangeBalloonType(Type_ObjectWithBalloon balloonType) {
  const char* name = nullptr;
  switch (balloonType) {
    case Type_ObjectWithBalloon::HotAirBalloon: name = "icon_navi_Airballoon"; break;
    case Type_ObjectWithBalloon::Voyage: name = "icon_navi_ship"; break;
    case Type_ObjectWithBalloon::Reward: name = "icon_navi_reward"; break;
    // Max and unknown values keep the current picture.
    default: return;
  }
  if (iconSprite) iconSprite->SetSpriteName(name);
}

void QmUIObjectOuterPosBalloon::ChangeState(bool onOff) {
  if (iconSprite) iconSprite->SetAlpha(onOff ? 1.0f : 0.5f);
}

void QmUIObjectOuterPosBalloon::SetDirection(OuterSide side) {
  // The arrows are switched only on a change. As outerSide starts as None, a first call with None
  // leaves the template's arrows untouched.
  if (side == outerSide) return;
  outerSide = side;
  Show(topSprite, side == OuterSide::TOP);
  Show(bottomSprite, side == OuterSide::BOTTOM);
  Show(leftSprite, side == OuterSide::LEFT);
  Show(rightSprite, side == OuterSide::RIGHT);
}

void QmUIObjectOuterPosBalloon::SetActive(bool flag) {
  if (GetGameObject()->ActiveSelf() != flag) GetGameObject()->SetActive(flag);
}

void QmUIObjectOuterPosBalloon::OnClickItem() {
  if (targetHandler) FieldBalloonFeaturesSeam().Get().FocusTarget(targetHandler.Get());
}

// Height is tested before width, so a corner counts as top or bottom: (1.3, 1.2) gives TOP. The
// top edge begins inside the screen at 0.93, while the other three begin 0.1 outside it.
OuterSide QmUIObjectOuterPosBalloon::SideOfViewport(rt::Vector3 viewport) {
  if (Constants::IsStartTutorial) return OuterSide::None;
  if (viewport.y <= -0.1f) return OuterSide::BOTTOM;
  if (viewport.y >= 0.93f) return OuterSide::TOP;
  if (viewport.x >= 1.1f) return OuterSide::RIGHT;
  if (viewport.x <= -0.1f) return OuterSide::LEFT;
  return OuterSide::None;
}

// Keeps the pointer inside an inner frame: (1.3, -0.2) becomes (0.78, 0.15), with z unchanged.
rt::Vector3 QmUIObjectOuterPosBalloon::ClampedViewport(rt::Vector3 viewport) {
  return {std::clamp(viewport.x, 0.25f, 0.78f), std::clamp(viewport.y, 0.15f, 0.85f), viewport.z};
}
