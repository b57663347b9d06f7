#pragma once
// The catalogue of step classes: every step class by name, and the tutorial step classes also
// by their display title, so that step lists stored as data (class name + JSON of the public
// fields) can be turned back into steps. Step classes register themselves (there is no list of
// classes to scan); the tables are built from the registrations on first read.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QmTask_Base;

// Makes a step from the JSON text of its public fields; none when the text does not fit.
using QmTaskFactory = std::function<std::shared_ptr<QmTask_Base>(std::string_view json)>;

// The title marker of a tutorial step class.
class QmTaskTitleAttribute {
 public:
  explicit QmTaskTitleAttribute(std::string title) : m_Title(std::move(title)) {}
  const std::string& Title() const { return m_Title; }
  void SetTitle(std::string title) { m_Title = std::move(title); }

 private:
  std::string m_Title;
};

class QmTaskAssemInfo {
 public:
  std::string TaskClassName;
  QmTaskFactory TaskType;  // none for abstract classes
  std::string TaskTitle;   // empty for classes that are not tutorial steps

  std::shared_ptr<QmTask_Base> Make(std::string_view json) const {
    return TaskType ? TaskType(json) : nullptr;
  }
};

// One registered step class.
struct QmTaskClassRegistration {
  std::string className;
  QmTaskFactory factory;
  // Derived from the tutorial step base (the base itself is not).
  bool isTutorialStep = false;
  // Its own title marker, if any.
  std::optional<QmTaskTitleAttribute> title;
  // The class it derives from, whose marker counts when it has none of its own.
  std::string baseClassName;
};

class QmTaskUtils {
 public:
  using Table = std::map<std::string, QmTaskAssemInfo, std::less<>>;

  // Registration order is the scan order (a later class with the same title wins).
  static void RegisterTaskClass(QmTaskClassRegistration registration);

  static const Table& AllTaskDic();
  static const Table& TutorialTaskClassNameDic();
  static const Table& TutorialTaskTitleDic();
  // Builds the tables; does nothing when they exist.
  static void InitTaskAssemInfo();
  // Drops the built tables (tests; registrations stay).
  static void ResetTables();
  // Forgets a registration (tests register classes of their own).
  static void RemoveRegistration(std::string_view className);
};

// Registers at static initialisation: `static QmTaskRegistrar r{{...}};`.
struct QmTaskRegistrar {
  explicit QmTaskRegistrar(QmTaskClassRegistration registration) {
    QmTaskUtils::RegisterTaskClass(std::move(registration));
  }
};

// One stored step.
struct QmTaskSaveData {
  std::string TaskClassName;
  std::string TaskJsonData;
};

// The debug record of a group's log.
struct QmTaskDebugXml {
  std::vector<std::string> logStrings;
};
