#pragma once
// The player's data for field tests: fresh client data whose home shows `field` (field id 1).

#include <memory>

#include "context/client_data.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"

namespace field_placement_test {

inline std::shared_ptr<ClientData> UseAsPlayersHome(const std::shared_ptr<CDField>& field) {
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  field->Field_ID = 1;
  CDHome* home = ClientData::MyUser()->Home.get();
  home->FieldDic.Set(1, field);
  home->SetCurrentField(field);
  return data;
}

}  // namespace field_placement_test
