#pragma once
// The holder that the labels of the player's own model bind to (paths from "MyData."): a window
// is a holder of its own, so labels below it that read the player need one nearer to them. It
// takes the current login's model each time its object is enabled, so a window shown after
// another login reads the new player.

#include "runtime/base/members_decl.h"
#include "runtime/binding/data_context.h"

class QmUIMyDataContext : public rt::binding::DataContext {
 public:
  RT_DESCRIBED(QmUIMyDataContext);

  // The holder on group (added when it has none), holding the current model now; null for none.
  static QmUIMyDataContext* Bind(rt::GameObject* group);

 protected:
  void OnEnable() override;
};
