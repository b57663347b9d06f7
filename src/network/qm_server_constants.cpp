/*
 * Builds the reflection table of the constants and copies a login record into the shared instance
 * through it. The copy walks the record's nullable fields, pairs each with the constant of the
 * same name and value type, and writes it through the constant's setter, so no field is listed by
 * hand. Values the login left out are gathered into one warning, and the caps are checked last,
 * when their final values stand.
 */
#include "network/qm_server_constants.h"

#include <memory>
#include <string>
#include <vector>

#include "network/json/qm_net_function.h"
#include "network/messages/login_messages.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

// Each constant is described twice: as a property under its own name, which CopyFromLogin looks up
// with FindProperty, and as a field under its bound name for bindings.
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
  const rt::TypedRef dest{constants, &QmServerConstants::StaticTypeInfo()};
  const rt::TypeInfo& source = GmAdminCode::StaticTypeInfo();
  int copied = 0;
  std::vector<std::string> kept;  // "NAME = value" of each constant the login lacks
  for (const rt::MemberInfo* field : source.Members()) {
    const rt::TypeInfo& type = field->Type();
    const rt::MemberInfo* constant = dest.type->FindProperty(field->Name());
    // Types are compared by address, which relies on one TypeInfo per type: a nullable int32_t
    // field fills an int32_t constant but not an int64_t one.
    if (!field->IsField() || type.Kind() != rt::TypeKind::Nullable || !constant ||
        &constant->Type() != type.Element() || !constant->CanWrite())
      continue;  // no constant of that name and type: dropped
    // The cast only satisfies FieldAddress; the record is read, not written. A null result means
    // the login sent no value.
    const void* value = type.Nullable()->get(field->FieldAddress(const_cast<GmAdminCode*>(gmAdminCode)));
    if (!value) {
      // A constant the login lacks keeps its value: a 0 there has stopped NPC visits before.
      std::shared_ptr<void> held = constant->Type().New();
      // Stays "?" in the warning when the constant cannot be read or turned into JSON.
      std::string value = "?";
      if (rt::GetMember(rt::ConstRef{constants, dest.type}, *constant, rt::TypedRef{held.get(), &constant->Type()}))
        value = Quenmar::Network::QmNetFunction::ToJson(rt::ConstRef{held.get(), &constant->Type()}).value_or(value);
      kept.push_back(std::string(field->Name()) + " = " + value);
      continue;
    }
    if (rt::SetMember(dest, *constant, rt::ConstRef{value, type.Element()})) ++copied;
  }
  if (!kept.empty()) {
    std::string line = "QmServerConstants.CopyFromLogin: the login lacks " + std::to_string(kept.size()) +
                       " constants, which keep their values:";
    for (size_t i = 0; i < kept.size(); ++i) line += (i ? ", " : " ") + kept[i];
    rt::Debug::LogWarning(line);
  }
  // Caps no server can mean: taken as they come, and said where they are read.
  const std::pair<const char*, int64_t> caps[] = {{"USER_HEART_MAX", constants->USER_HEART_MAX()},
                                                  {"USER_GOLD_MAX", constants->USER_GOLD_MAX()},
                                                  {"USER_FREE_CASH_MAX", constants->USER_FREE_CASH_MAX()},
                                                  {"USER_PAY_CASH_MAX", constants->USER_PAY_CASH_MAX()}};
  for (const auto& [name, value] : caps)
    if (value < 0)
      rt::Debug::LogWarning("QmServerConstants.CopyFromLogin: negative " + std::string(name) + " " +
                            std::to_string(value));
  return copied;
}

// Destroys the instance, so a pointer kept from an earlier Get dangles; the next Get builds a new
// one with the defaults.
void QmServerConstants::ResetForTests() { Instance().reset(); }
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmServerConstants::ResetForTests", &QmServerConstants::ResetForTests)
