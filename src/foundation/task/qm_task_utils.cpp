/*
 * Turns stored step records back into step objects by way of a catalogue of step classes.
 * Registrars add classes to one static list during static initialisation; the first read of a
 * table builds all three tables from it, and they stay until ResetTables. A table entry's factory,
 * where it has one, makes a step from the JSON text. The code also writes a task group's log to a
 * document file.
 */
#include "foundation/task/qm_task_utils.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundation/task/qm_task_group.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "runtime/engine/log.h"

namespace {

struct Catalogue {
  std::vector<QmTaskClassRegistration> registrations;
  std::optional<QmTaskUtils::Table> all, tutorialByName, tutorialByTitle;
};

Catalogue& State() {
  // Created on the first call, so registrars in any source file can add to it during static
  // initialisation, whatever the order the files are initialised in.
  static Catalogue catalogue;
  return catalogue;
}

const QmTaskClassRegistration* FindRegistration(std::string_view name) {
  for (const QmTaskClassRegistration& r : State().registrations)
    if (r.className == name) return &r;
  return nullptr;
}

// The class's own marker, else the nearest base's.
const QmTaskTitleAttribute* FindTitle(const QmTaskClassRegistration& r) {
  const QmTaskClassRegistration* at = &r;
  // Climbs from class to base until a title turns up: a class without one whose base has "Talk"
  // gets "Talk". An unregistered base ends the climb with none, and the limit of 64 stops base
  // names that form a circle.
  for (int guard = 0; at && guard < 64; ++guard) {
    if (at->title) return &*at->title;
    at = at->baseClassName.empty() ? nullptr : FindRegistration(at->baseClassName);
  }
  return nullptr;
}

template <class T>
std::shared_ptr<T> ParseInto(std::string_view json, void (*fill)(T&, const nlohmann::json&)) {
  // The parse runs without exceptions, so bad text comes back as discarded; a field of the wrong
  // type throws inside fill and is caught below. Both give none. Missing fields keep the step's
  // defaults.
  nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
  auto step = std::make_shared<T>();
  try {
    fill(*step, parsed);
  } catch (const nlohmann::json::exception&) {
    return nullptr;
  }
  return step;
}

void FillCheckFlag(QmTask_CheckFlag& step, const nlohmann::json& j) {
  // Takes the kind as text or number: "Or" gives Or, other text gives And, a number is cast to the
  // enum. A null here rejects the whole step, whereas a null CheckFlagList keeps the default.
  if (auto it = j.find("CalculateKind"); it != j.end()) {
    if (it->is_string())
      step.CalculateKind = it->get<std::string>() == "Or" ? eTaskCheckFlag::Or : eTaskCheckFlag::And;
    else
      step.CalculateKind = static_cast<eTaskCheckFlag>(it->get<int>());
  }
  if (auto it = j.find("CheckFlagList"); it != j.end() && !it->is_null())
    step.CheckFlagList = it->get<std::vector<std::string>>();
}

void FillWaitTime(QmTask_WaitTime& step, const nlohmann::json& j) {
  if (auto it = j.find("Duration"); it != j.end()) step.Duration = it->get<float>();
}

// The generic steps. Those without a constructor taking no arguments are listed but cannot be
// made from data.
const QmTaskRegistrar kGenericSteps[] = {
    QmTaskRegistrar({"QmTask_Base", nullptr, false, std::nullopt, ""}),
    QmTaskRegistrar({"QmTask_Enumerator", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_CheckFlag",
                     [](std::string_view json) -> std::shared_ptr<QmTask_Base> {
                       return ParseInto<QmTask_CheckFlag>(json, &FillCheckFlag);
                     },
                     false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_WaitTime",
                     [](std::string_view json) -> std::shared_ptr<QmTask_Base> {
                       return ParseInto<QmTask_WaitTime>(json, &FillWaitTime);
                     },
                     false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_EnumeratorFunc", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_ExecuteFunc", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_FakeProgressPrint", nullptr, false, std::nullopt, "QmTask_Base"}),
    QmTaskRegistrar({"QmTask_ObjectActive", nullptr, false, std::nullopt, "QmTask_Base"}),
};

}  // namespace

void QmTaskUtils::RegisterTaskClass(QmTaskClassRegistration registration) {
  // Built tables are not touched: a class added after the first read shows up only after
  // ResetTables and a new read. RemoveRegistration works the same way.
  State().registrations.push_back(std::move(registration));
}

void QmTaskUtils::InitTaskAssemInfo() {
  Catalogue& c = State();
  if (c.all && c.tutorialByName && c.tutorialByTitle) return;
  c.all.emplace();
  c.tutorialByName.emplace();
  c.tutorialByTitle.emplace();
  for (const QmTaskClassRegistration& r : c.registrations) {
    // A tutorial step without a title is logged and left out of the two tutorial tables, but still
    // enters the full one. The move into the full table comes last because the tutorial tables
    // copy info first.
    QmTaskAssemInfo info{r.className, r.factory, ""};
    if (r.isTutorialStep) {
      if (const QmTaskTitleAttribute* title = FindTitle(r)) {
        info.TaskTitle = title->Title();
        (*c.tutorialByName)[r.className] = info;
        (*c.tutorialByTitle)[info.TaskTitle] = info;
      } else {
        rt::Debug::LogError(rt::Format("Need QmTaskTitle Attribute!!! [ {0} ]", {r.className}));
      }
    }
    (*c.all)[r.className] = std::move(info);
  }
}

const QmTaskUtils::Table& QmTaskUtils::AllTaskDic() {
  InitTaskAssemInfo();
  return *State().all;
}

const QmTaskUtils::Table& QmTaskUtils::TutorialTaskClassNameDic() {
  InitTaskAssemInfo();
  return *State().tutorialByName;
}

const QmTaskUtils::Table& QmTaskUtils::TutorialTaskTitleDic() {
  InitTaskAssemInfo();
  return *State().tutorialByTitle;
}

void QmTaskUtils::ResetTables() {
  Catalogue& c = State();
  // Destroys the maps, so references handed out earlier by the table readers must not be used
  // afterwards.
  c.all.reset();
  c.tutorialByName.reset();
  c.tutorialByTitle.reset();
}

void QmTaskUtils::RemoveRegistration(std::string_view className) {
  auto& regs = State().registrations;
  regs.erase(std::remove_if(regs.begin(), regs.end(),
                            [&](const QmTaskClassRegistration& r) { return r.className == className; }),
             regs.end());
}

bool QmTaskGroup::SaveDebugXml(std::string_view beginKey, const std::vector<std::string>& logs) {
  // JSON despite the file's name, as the tools that read it expect.
  QmTaskDebugXml record{logs};
  nlohmann::json j = {{"logStrings", record.logStrings}};
  const std::string path =
      QmUtil::pathForDocumentsFile(rt::Format("TaskGroup_{0}.xml", {std::string(beginKey)}));
  // By default dump throws on invalid UTF-8, which a log line may hold; replace writes a
  // substitute character instead.
  return !rt::WriteAllText(path, j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}
