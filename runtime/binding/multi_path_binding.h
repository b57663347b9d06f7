#pragma once
// A binding over several paths, each with its own context choice (type name, chosen holder):
// OnChange runs after binding and after a change of any bound property. Values are read as
// doubles for numeric combinations (numbers, bools as 1/0, enums by number).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/binding/binding.h"

namespace rt::binding {

class MultiPathBinding : public Binding {
 public:
  // Adds a path; returns its index. Takes effect at the next binding.
  int AddPath(std::string path, std::string contextTypeName = {}, DataContext* selected = nullptr);
  int PathCount() const { return static_cast<int>(paths_.size()); }
  std::vector<std::string> ReferencedPaths() const override;

  PropertyBase* GetProperty(int index) const;
  std::optional<double> ReadAsDouble(int index) const;

 protected:
  void Bind() override;
  void Unbind() override;
  virtual void OnChange() {}

 private:
  struct PathEntry {
    std::string path;
    std::string typeName;
    Ref<DataContext> selected;
    std::unique_ptr<PathFollower> follower;
  };
  std::vector<PathEntry> paths_;
};

}  // namespace rt::binding
