#include "network/qm_server_constants.h"

#include <memory>

#include "network/json/qm_net_function.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"
#include "assets/qm_reset_stage.h"

#define QM_SERVER_CONSTANT_DESCRIPTION_(T, Name, Default, PropertyName) \
  RT_PROPERTY(Name, Set##Name), RT_FIELD_AS(PropertyName, m_##Name),
RT_RECORD(QmServerConstants, rt::binding::Context,
          QM_SERVER_CONSTANTS(QM_SERVER_CONSTANT_DESCRIPTION_))
#undef QM_SERVER_CONSTANT_DESCRIPTION_

namespace {
std::unique_ptr<QmServerConstants>& Instance() {
  static std::unique_ptr<QmServerConstants> instance;
  return instance;
}
}  // namespace

QmServerConstants* QmServerConstants::Get() {
  if (!Instance()) Instance().reset(new QmServerConstants());
  return Instance().get();
}

bool QmServerConstants::IsInstancing() { return Instance() != nullptr; }

int QmServerConstants::CopyFromLogin(const GmAdminCode* gmAdminCode) {
  if (!gmAdminCode) return 0;
  QmServerConstants* constants = Get();
  return Quenmar::Network::QmNetFunction::CopyTo(
      rt::TypedRef{constants, &QmServerConstants::StaticTypeInfo()},
      rt::ConstRef{gmAdminCode, &GmAdminCode::StaticTypeInfo()});
}

void QmServerConstants::ResetForTests() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmServerConstants::ResetForTests", &QmServerConstants::ResetForTests)
