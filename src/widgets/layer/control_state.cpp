#include "widgets/layer/control_state.h"

namespace qo {

const RareState ControlPrivate::kNoRare;
const HandlerSet ControlPrivate::kNoHandlers;
const std::vector<Control*> ChildList::kNone;

const FontDesc* InternFont(const FontDesc& desc) {
    static std::vector<std::unique_ptr<const FontDesc>> fonts;
    static const FontDesc* last = nullptr; // controls come in runs of one font: a ticket's buttons
    if (last && *last == desc) return last;
    for (const auto& f : fonts) {
        if (*f == desc) return last = f.get();
    }
    fonts.push_back(std::make_unique<const FontDesc>(desc));
    return last = fonts.back().get();
}

} // namespace qo
