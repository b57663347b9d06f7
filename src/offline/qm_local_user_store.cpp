// The local user store's file form.

#include "offline/qm_local_user_store.h"

#include "offline/qm_db_user.h"
#include "offline/qm_net_function_local.h"
#include "runtime/base/members.h"

namespace {
struct QmLocalUserFile {
  RT_DESCRIBED(QmLocalUserFile);
  std::map<std::string, std::shared_ptr<QmDBUser>> Datas;
};
}  // namespace

RT_ROOT_RECORD(QmLocalUserFile, RT_FIELD(Datas))

std::optional<std::string> QmLocalUserStore::ToJson() const {
  QmLocalUserFile file;
  for (const auto& [id, user] : users_) {
    if (!user) continue;
    auto written = user->Clone();
    written->ClearModifiedInfo();
    file.Datas.emplace(id, std::move(written));
  }
  return QmNetFunction::ToJson(file);
}

bool QmLocalUserStore::FromJson(std::string_view text) {
  auto file = QmNetFunction::ToObject<QmLocalUserFile>(text);
  if (!file) return false;
  Map users;
  for (auto& [id, user] : file->Datas)
    if (user) users.emplace(id, std::move(user));
  users_ = std::move(users);
  return true;
}
