#pragma once
// Checks that data types add to template compiles. Once a template's paths resolve, every value
// of a checked record type (a component field, or an element of a list field) is shown to its
// check, which may refuse the whole template with a reason; the compile error then names the
// file, the object path and the field. Event lists use it so that a handler name nothing on its
// target answers is refused when the template loads, not found later as a dead button.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/base/members_decl.h"

namespace rt {

struct ComponentType;

struct TemplateRecordView {
  ConstRef record;
  // For each reference member of the record that the template points somewhere: the member's
  // name and the component types on the object it points at.
  std::vector<std::pair<std::string_view, std::vector<const ComponentType*>>> targets;

  // Null when the template leaves that member unset.
  const std::vector<const ComponentType*>* TargetOf(std::string_view member) const;
};

// An error text refuses the template; nullopt lets it pass.
using TemplateRecordCheck = std::optional<std::string> (*)(const TemplateRecordView& view);

// One check a record type; false when that type has one already.
bool RegisterTemplateRecordCheck(const TypeInfo& record, TemplateRecordCheck check);
TemplateRecordCheck FindTemplateRecordCheck(const TypeInfo& record);

// A component's text field that names a message to send (a button's message): a template may
// set it only to a declared message name (runtime/engine/message_names.h), else the compile
// fails naming the file, the object path and the field. False when registered before.
bool RegisterTemplateMessageField(std::string_view componentType, std::string_view field);
bool IsTemplateMessageField(std::string_view componentType, std::string_view field);
// Why a message name a template gives is refused, or nullopt for a declared one (and for "",
// which names nothing).
std::optional<std::string> CheckTemplateMessageName(std::string_view name);

// Whether a component of this type answers the message, by its message table or its own
// message handling (Component::HandlesMessage). Asked of a probe component made for the
// question and thrown away; answers are kept per type and name.
bool ComponentTypeHandlesMessage(const ComponentType& type, std::string_view message);
// True when any of the types answers it (a message sent to an object reaches every component).
bool AnyComponentTypeHandlesMessage(const std::vector<const ComponentType*>& types, std::string_view message);

}  // namespace rt
