#pragma once
// The declaration on a window, list-row, balloon or other component class naming the context
// class it shows. Declared once per link in the class's .cpp:
//
//   QM_CONTEXT_LINK(QmUIWindowShop, CDShop);
//   QM_CONTEXT_LINK(SomeRow, CDRow, true);   // only for bindings on the holder's own object
//
// Links declared on a base class count for its derived classes.

#include "runtime/base/members.h"
#include "runtime/binding/context_link.h"
#include "runtime/engine/game_object.h"

class ContextLinkAttribute {
 public:
  explicit ContextLinkAttribute(const rt::TypeInfo& target) : target_(&target) {}
  ContextLinkAttribute(const rt::TypeInfo& target, bool onlyChildLink)
      : target_(&target), onlyChildLink_(onlyChildLink) {}

  const rt::TypeInfo& Target() const { return *target_; }
  bool IsOnlyChildLink() const { return onlyChildLink_; }

 private:
  const rt::TypeInfo* target_;
  bool onlyChildLink_ = false;
};

// Declares link on component class C (and so on every class derived from it).
template <class C>
bool DeclareContextLink(const ContextLinkAttribute& link) {
  rt::binding::RegisterContextLink(&rt::GameObject::Is<C>,
                                   {&link.Target(), link.IsOnlyChildLink()});
  return true;
}

#define QM_CONTEXT_LINK_CAT2_(a, b) a##b
#define QM_CONTEXT_LINK_CAT_(a, b) QM_CONTEXT_LINK_CAT2_(a, b)
#define QM_CONTEXT_LINK(ComponentClass, ContextClass, ...)                            \
  [[maybe_unused]] static const bool QM_CONTEXT_LINK_CAT_(qmContextLink_, __COUNTER__) = \
      DeclareContextLink<ComponentClass>(                                             \
          ContextLinkAttribute(rt::TypeOf<ContextClass>() __VA_OPT__(, ) __VA_ARGS__))
