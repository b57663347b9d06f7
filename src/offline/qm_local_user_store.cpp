// The local user store's file form.

#include "offline/qm_local_user_store.h"

#include "network/json/qm_net_function.h"
#include "network/messages/protocol_types.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"

using LitJsonDovrel::JsonMapper;

namespace {
struct QmLocalUserFile {
  RT_DESCRIBED(QmLocalUserFile);
  std::map<std::string, std::shared_ptr<QmDBUser>> Datas;
};
// The same file with each user's record as it stands, so one record that does not map leaves
// the others loading.
struct QmLocalUserFileRecords {
  RT_DESCRIBED(QmLocalUserFileRecords);
  std::map<std::string, OVValue> Datas;
};

// Values no rule of the local mode makes: kept as they are, and said where they are read.
void WarnImplausible(const std::string& userid, const QmDBProfile& profile) {
  const std::pair<const char*, int64_t> money[] = {{"Gold", profile.Gold},           {"MPoint", profile.MPoint},
                                                   {"Heart", profile.Heart},         {"Cash_Free", profile.Cash_Free},
                                                   {"Cash_Pay", profile.Cash_Pay}};
  for (const auto& [member, value] : money)
    if (value < 0)
      rt::Debug::LogWarning(rt::Format("QmLocalUserStore: the local user {0} has a negative {1} ({2})",
                                       {userid, member, value}));
}
}  // namespace

RT_ROOT_RECORD(QmLocalUserFile, RT_FIELD(Datas))
RT_ROOT_RECORD(QmLocalUserFileRecords, RT_FIELD(Datas))

std::optional<std::string> QmLocalUserStore::ToJson() const {
  QmLocalUserFile file;
  for (const auto& [id, user] : users_) {
    if (!user) continue;
    auto written = user->Clone();
    written->ClearModifiedInfo();
    file.Datas.emplace(id, std::move(written));
  }
  return Quenmar::Network::QmNetFunction::ToJson(file);
}

bool QmLocalUserStore::FromJson(std::string_view text, std::vector<QmSetAsideUser>* setAside) {
  auto file = Quenmar::Network::QmNetFunction::ToObject<QmLocalUserFileRecords>(text);
  if (!file) return false;
  Map users;
  std::vector<QmSetAsideUser> aside;
  for (auto& [id, record] : file->Datas) {
    std::string json =
        Quenmar::Network::QmNetFunction::ToJson(rt::ConstRef{&record, &rt::TypeOf<OVValue>()}).value_or("null");
    auto user = std::make_shared<QmDBUser>();
    std::string why;
    if (record.IsNull()) {
      why = "the record is null";
    } else if (!JsonMapper::ToObject(rt::TypedRef{user.get(), &QmDBUser::StaticTypeInfo()}, json, nullptr, &why)) {
      // why names the member and the kind of value met
    } else if (!user->Profile) {
      // Every rule of the local mode reads the profile: without one the record is no user.
      why = "QmDBUser.Profile: received null";
    } else {
      WarnImplausible(id, *user->Profile);
      users.emplace(id, std::move(user));
      continue;
    }
    rt::Debug::LogWarning(rt::Format("QmLocalUserStore: the local user {0} does not read and is set aside ({1})",
                                     {id, why}));
    aside.push_back({id, std::move(json), std::move(why)});
  }
  users_ = std::move(users);
  if (setAside) *setAside = std::move(aside);
  return true;
}
