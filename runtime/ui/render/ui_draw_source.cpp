/*
 * Gives every draw source, copies included, its own id, counting from 1.
 */
#include "runtime/ui/render/ui_draw_source.h"

namespace rt::ui {

namespace {
int g_nextSourceId = 1;
}

UIDrawSource::UIDrawSource() : sourceId_(g_nextSourceId++) {}
UIDrawSource::UIDrawSource(const UIDrawSource&) : sourceId_(g_nextSourceId++) {}

}  // namespace rt::ui
