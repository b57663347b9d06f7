/*
 * Makes the edge pointer of a character: it copies the template, hangs the copy under the field
 * balloon panel, ties it to the character's handler and chooses the picture by display type. The
 * returned handle owns the copy, and releasing the last reference to it destroys the widget's
 * object. Spawn gives null when the panel, the copy or the widget component is missing, so callers
 * must expect that. A new pointer starts inactive, and its owner turns it on and steers it through
 * the handle.
 */
#include "field_overlay/qm_character_edge_pointers.h"

#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "field_overlay/qm_ui_outer_pos_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

using eDisplay = QmObjectHandler::eDisplay;

// The pointer copy, gone with its object (the panel's children go with the panel).
class PanelCharacterPointer final : public IQmCharacterEdgePointer {
 public:
  explicit PanelCharacterPointer(QmUICharOuterPosBalloon* widget) : widget_(widget) {}
  // Get gives null once the panel has taken the widget with it, and then there is nothing left to
  // destroy.
  ~PanelCharacterPointer() override {
    if (QmUICharOuterPosBalloon* widget = widget_.Get()) rt::Object::Destroy(widget->GetGameObject());
  }
  void SetActive(bool active) override {
    if (QmUICharOuterPosBalloon* widget = widget_.Get()) widget->SetActive(active);
  }
  void SetRotation(rt::Vector3 target, int32_t side) override {
    if (QmUICharOuterPosBalloon* widget = widget_.Get()) widget->SetRotation(target, static_cast<OuterSide>(side));
  }
  void SetProfileIcon(const std::string& url) override {
    // Passes back the display kind stored at the spawn, so a later picture is set under the same
    // kind as the first.
    if (QmUICharOuterPosBalloon* widget = widget_.Get()) widget->SetProfileIcon(url, widget->targetDisplay);
  }

 private:
  rt::Ref<QmUICharOuterPosBalloon> widget_;
};

// Takes the visited friend's profile or the player's own. Client data, friend, user and profile
// may each be absent, and every such gap ends in an empty string.
std::string MainPicture(bool visitedFriend) {
  auto data = ClientData::Current();
  if (!data) return {};
  const std::shared_ptr<CDProfile>* profile = nullptr;
  if (visitedFriend) {
    if (data->FriendData) profile = &data->FriendData->Profile;
  } else if (CDUser* me = ClientData::MyUser()) {
    profile = &me->Profile;
  }
  // Two tests, because a null pointer means no friend or user was found, while a set one may still
  // point to an empty profile.
  return profile && *profile ? (*profile)->GetMainProfileUrl() : std::string();
}

}  // namespace

// A missing copy function is replaced here, so Spawn can call copy_ without testing it.
QmCharacterEdgePointers::QmCharacterEdgePointers(TemplateCopy copy) : copy_(std::move(copy)) {
  if (!copy_) copy_ = [] { return QmUtil::PrefabToGameObject(kTemplate, eBundleNameType::UI); };
}

std::shared_ptr<IQmCharacterEdgePointer> QmCharacterEdgePointers::Spawn(QmObjectHandler& handler,
                                                                        const std::string& profileUrl,
                                                                        int32_t otherUserType) {
  // Asked before the copy is made, so that no copy is left over without a parent.
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  if (!panel) return nullptr;
  rt::GameObject* go = copy_();
  if (!go) return nullptr;
  auto* widget = go->GetComponent<QmUICharOuterPosBalloon>();
  if (!widget) {
    rt::Object::DestroyImmediate(go);
    return nullptr;
  }
  // With false the copy keeps the template's local placement relative to the panel instead of its
  // world placement.
  go->GetTransform()->SetParent(panel->GetTransform(), false);
  widget->targetHandler = handler.GetGameObject();
  widget->targetDisplay = static_cast<int32_t>(handler.DisplayType);
  const int32_t display = static_cast<int32_t>(handler.DisplayType);
  // The player and the friend take their picture from the client data and ignore profileUrl.
  // Visitors, square and guild characters use the address passed in, the last two together with
  // otherUserType. Other kinds keep the template's picture.
  switch (handler.DisplayType) {
    case eDisplay::MyChar:
    case eDisplay::Friend:
      widget->SetProfileIcon(MainPicture(handler.DisplayType == eDisplay::Friend), display);
      break;
    case eDisplay::Npc:
      // With an id of 0 no icon is set and the template's picture stays.
      if (handler.DisplayNpcID != 0) widget->SetProfileIcon_NPC(handler.DisplayNpcID);
      break;
    case eDisplay::VisitChar:
      widget->SetProfileIcon(profileUrl, display);
      break;
    case eDisplay::SquareChar:
    case eDisplay::GuildChar:
      widget->SetProfileIcon(profileUrl, display, static_cast<OtherUserType>(otherUserType));
      break;
    default:
      break;
  }
  widget->SetActive(false);
  return std::make_shared<PanelCharacterPointer>(widget);
}
