// The item in the menu, built with the reading or without: greyed, saying why, where the reading
// is not built or not installed; else open, with Ctrl+V of a picture on the main window.
#include "app/inline_code_photo.h"

#include "widgets/layer/menu.h"
#include "widgets/menu_element.h"

namespace lotto {

void TQOInlineCode_Photo::Attach(qo::TQOMenu& menu, qo::Control* window) {
    window_ = window;
    const std::string why = Problem();
    if (why.empty()) {
        WatchPaste();
        return;
    }
    qo::MenuItem* item = menu.FindItem(menuItem);
    if (!item) return;
    item->enabled = false;
    item->hint = why;
    if (menu.menu()) menu.menu()->refresh();
}

} // namespace lotto
