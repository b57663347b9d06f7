#pragma once
// Binding components: a component on a widget that finds a value by a path in a context and
// reacts when it changes.
//
// Which context: the data-context holder chosen explicitly (SetSelectedDataContext), else the
// holder found by the context type name through the context links (context_link.h), else the
// nearest holder on the binding's object or its parents. A binding binds when it is enabled with
// its path set (a template's, whose components all exist by then: an object shown during a frame
// is drawn at that frame's end, before its Starts), at its Start (when one made by code has its
// settings), again when its holder gets another context, and on UpdateBinding; it unbinds before
// binding again and when it is destroyed, so a destroyed binding is never called. A path that
// resolves to nothing leaves the binding inert.

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/binding/context_link.h"
#include "runtime/binding/property_path.h"
#include "runtime/engine/component.h"

namespace rt::binding {

class Context;
class DataContext;
class PropertyBase;

class Binding : public Component {
 public:
  const std::string& Path() const { return path_; }
  void SetPath(std::string path);
  // The short class name of the context to bind to; empty or "None" for the nearest holder.
  const std::string& ContextTypeName() const { return contextTypeName_; }
  void SetContextTypeName(std::string typeName);
  DataContext* SelectedDataContext() const;
  void SetSelectedDataContext(DataContext* holder);

  virtual std::vector<std::string> ReferencedPaths() const { return {path_}; }

  // Unbinds and binds again now.
  void UpdateBinding();
  bool IsBound() const { return bound_; }

 protected:
  Binding() = default;

  // Derived kinds resolve their paths here (through ContextFor) and let go in Unbind.
  virtual void Bind() {}
  virtual void Unbind() {}

  // The context that the bindings' own choice (type name, chosen holder) leads to; the holder
  // found is watched, so the binding binds again when it gets another context.
  std::shared_ptr<Context> ContextFor(std::string_view typeName, DataContext* selected);

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Unbound();

  std::string path_;
  std::string contextTypeName_;
  Ref<DataContext> selected_;
  DataContextCache cache_;
  std::vector<ScopedConnection> holderConnections_;
  bool bound_ = false;
  bool rebinding_ = false;
  bool rebindAgain_ = false;
};

// A binding to one property at Path(); OnChange runs after each change of the value, after
// binding and when the path leads to another property.
class PropertyBinding : public Binding {
 public:
  PropertyBase* GetProperty() const { return follower_.Property(); }

 protected:
  PropertyBinding();
  void Bind() override;
  void Unbind() override;
  virtual void OnChange() {}

 private:
  PathFollower follower_;
};

}  // namespace rt::binding
