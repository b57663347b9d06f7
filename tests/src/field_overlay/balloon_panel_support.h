#pragma once
// The home's balloon panel made from its window template under a fresh UI root, the three tables
// the balloons read and a player whose home shows a field, for the balloon tests and the balloon
// benchmark.

#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/world/balloon_icon_type.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/core/ui_root.h"

namespace balloon_support {

// The panel under a new UI root, or none (with the template's error).
inline QmUIPanelFieldBalloon* MakeFieldBalloonPanel(std::string* error) {
  rt::GameObject* rootObject = rt::GameObject::Create("UI Root");
  rootObject->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  const auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/UI_FieldBalloon.template");
  auto compiled = rt::TemplateData::Compile("UI_FieldBalloon.template", text ? *text : "", nullptr, error);
  rt::GameObject* go = compiled ? compiled->Instantiate(rootObject) : nullptr;
  return go ? go->GetComponent<QmUIPanelFieldBalloon>() : nullptr;
}

// The UI link, craft type and balloon icon tables from one script that makes all three.
inline bool LoadBalloonTables(const std::string& sql, std::string* error) {
  auto built = Quenmar::GameData::QmBuildImage({sql}, "");
  if (!built.bytes) {
    if (error) *error = built.error;
    return false;
  }
  auto bytes = std::make_shared<std::vector<uint8_t>>(std::move(*built.bytes));
  Quenmar::GameData::DBC_UiLinkType::LoadByEditor(Quenmar::GameData::MakeImageBytes(*bytes));
  Quenmar::GameData::DBC_CraftType::LoadByEditor(Quenmar::GameData::MakeImageBytes(*bytes));
  Quenmar::GameData::DBC_BalloonIconType::LoadByEditor(Quenmar::GameData::MakeImageBytes(*bytes));
  return true;
}

// A player (with a home and a profile) whose home shows `field`, as the current client data.
inline void UseHomeField(const std::shared_ptr<CDField>& field) {
  auto client = std::make_shared<ClientData>();
  client->MyData = std::make_shared<CDUser>();
  if (!client->MyData->Home) client->MyData->Home = std::make_shared<CDHome>();
  if (!client->MyData->Profile) client->MyData->Profile = std::make_shared<CDProfile>();
  client->MyData->Home->SetCurrentField(field);
  ClientData::SetCurrent(client);
}

}  // namespace balloon_support
