/*
 * Holds the two registries a template compile consults, record checks by type and message fields
 * by component and field name, and answers whether a component type handles a message.
 * Registration fills the registries; lookups made by the compiler or by a check only read them.
 * The message answer comes from a throwaway component and is remembered, so each pair of type and
 * message is probed once.
 */
#include "runtime/engine/templates/template_checks.h"

#include <map>
#include <memory>
#include <set>

#include "runtime/engine/component.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"

namespace rt {

namespace {

// Built on the first call, so a registration made from another file's static initialiser finds the
// map ready whatever the initialisation order. The key is the address of the TypeInfo, not its
// name.
std::map<const TypeInfo*, TemplateRecordCheck>& Checks() {
  static std::map<const TypeInfo*, TemplateRecordCheck> checks;
  return checks;
}

std::set<std::pair<std::string, std::string>, std::less<>>& MessageFields() {
  static std::set<std::pair<std::string, std::string>, std::less<>> fields;
  return fields;
}

}  // namespace

bool RegisterTemplateMessageField(std::string_view componentType, std::string_view field) {
  return MessageFields().emplace(std::string(componentType), std::string(field)).second;
}

bool IsTemplateMessageField(std::string_view componentType, std::string_view field) {
  return MessageFields().count(std::pair<std::string, std::string>(componentType, field)) > 0;
}

std::optional<std::string> CheckTemplateMessageName(std::string_view name) {
  if (name.empty() || IsDeclaredMessageName(name)) return std::nullopt;
  return "message \"" + std::string(name) + "\" is not a declared message name";
}

const std::vector<const ComponentType*>* TemplateRecordView::TargetOf(std::string_view member) const {
  for (const auto& [name, types] : targets)
    if (name == member) return &types;
  return nullptr;
}

bool RegisterTemplateRecordCheck(const TypeInfo& record, TemplateRecordCheck check) {
  // emplace leaves an existing entry alone: a second check for the same record returns false and
  // the first stays in force.
  return Checks().emplace(&record, check).second;
}

TemplateRecordCheck FindTemplateRecordCheck(const TypeInfo& record) {
  auto it = Checks().find(&record);
  return it == Checks().end() ? nullptr : it->second;
}

bool ComponentTypeHandlesMessage(const ComponentType& type, std::string_view message) {
  // Main thread only, as every template compile.
  static std::map<std::pair<std::string, std::string>, bool, std::less<>> answers;
  std::pair<std::string, std::string> key{type.name, std::string(message)};
  auto it = answers.find(key);
  if (it != answers.end()) return it->second;
  bool handles = false;
  // A type with no create function cannot be probed and counts as not handling the message. That
  // answer is cached too.
  if (type.create) {
    std::unique_ptr<Component> probe = type.create();
    handles = probe && probe->HandlesMessage(message);
  }
  answers.emplace(std::move(key), handles);
  return handles;
}

bool AnyComponentTypeHandlesMessage(const std::vector<const ComponentType*>& types, std::string_view message) {
  for (const ComponentType* t : types)
    if (t && ComponentTypeHandlesMessage(*t, message)) return true;
  return false;
}

}  // namespace rt
