/*
 * Builds a ticket body: a left-aligned panel holding a divider, the filling label, an entry box, a
 * column of six buttons, three Yes/No questions, three hubs and the logic block that does the
 * work. Commands from the list arrive on the edge's five inner events. The reset and fill hubs
 * merge each command with the matching local button, and a destructive click must pass a question
 * first. Going out, a confirmed delete leaves as event 0, the logic block's notes request as event
 * 1, and its notes text as data output 0.
 */
#include "app/described/class_child_panel_d99a78.h"

#include <array>
#include <string>

#include "app/described/class_child_panel_da14f8.h"
#include "app/described/inline_code_d9d224.h"
#include "containers/edit_multi.h"
#include "containers/multi_element.h"
#include "logic/message.h"
#include "runtime/cp1251.h"
#include "runtime/hub.h"
#include "widgets/button.h"
#include "widgets/edit.h"
#include "widgets/label.h"
#include "widgets/layer/control.h"
#include "widgets/panel.h"

namespace lotto {
namespace {

// The panel, the label and all six buttons share this font.
const qo::TWinFont kSmallFont{"MS Sans Serif", 8, 0, qo::clBlack, 1};

// What every ticket shows and asks, in the program's code page once rather than at each ticket.
struct Texts {
    std::string filling = qo::Cp1251("Заполнение");
    std::array<std::string, TClassChildPanel_D99A78::kButtonCount> buttons{
        qo::Cp1251("Сброс чисел"), qo::Cp1251("Сброс цвета"),  qo::Cp1251("Заполнить"),
        qo::Cp1251("Удалить..."),  qo::Cp1251("Сохранить..."), qo::Cp1251("Открыть...")};
    std::string confirm = qo::Cp1251("Подтверждение");
    std::string askNumbers = qo::Cp1251("Вы действительно хотите удалить из билета все числа?");
    std::string askColours = qo::Cp1251("Вы действительно хотите сделать все ячейки белыми?");
    std::string askDelete = qo::Cp1251("Вы действительно хотите удалить билет?");
};
// The texts are built on the first call and then shared by every ticket; C++ guarantees that first
// construction runs once, even across threads.
const Texts& TicketTexts() {
    static const Texts texts;
    return texts;
}

// Only each question's yesOutput is linked below, so answering No, which is the default, does
// nothing.
void Ask(qo::TQOMessage& question, const std::string& text) {
    question.caption = TicketTexts().confirm;
    question.text = text;
    question.buttons = qo::message_buttons::YesNo;
    question.icon = qo::message_icon::Question;
    question.defaultButton = qo::message_default::Second; // No
}

} // namespace

TClassChildPanel_D99A78::TClassChildPanel_D99A78(qo::Control* parent) {
    // ---- the window
    auto& panel = addWindow<qo::TQOPanel>(parent);
    panel.left = 2;
    panel.top = 2;
    panel.width = 365;
    panel.height = 196;
    panel.align = qo::alLeft;
    panel.color = qo::clBtnFace;
    panel.font = kSmallFont;
    panel.Init();

    // ---- the edge: inputs 0 check, 1 reset numbers, 2 reset colours, 3 fill, 4 take a call back
    auto& edge = addEdge<qo::TQOEditMulti>();
    edge.SetEventCount(5);
    edge.SetDataInputCount(0);

    // ---- elements, in creation order
    auto& divider = add<qo::TQOMultiElement>(panel.control());
    auto& label = add<qo::TQOLabel>(panel.control());
    auto& entry = add<qo::TQOEdit>(panel.control());
    auto& resetNumbers = add<qo::TQOButton>(panel.control());
    auto& resetColours = add<qo::TQOButton>(panel.control());
    auto& fill = add<qo::TQOButton>(panel.control());
    auto& remove = add<qo::TQOButton>(panel.control());
    auto& save = add<qo::TQOButton>(panel.control());
    auto& open = add<qo::TQOButton>(panel.control());
    auto& askNumbers = add<qo::TQOMessage>();
    auto& askColours = add<qo::TQOMessage>();
    auto& askDelete = add<qo::TQOMessage>();
    auto& hubNumbers = add<qo::TQOHub>();
    auto& hubColours = add<qo::TQOHub>();
    auto& hubFill = add<qo::TQOHub>();
    auto& logic = add<TQOInlineCode_D9D224>();

    // ---- properties
    label.left = 290;
    label.top = 10;
    label.width = 65;
    label.height = 17;
    label.font = kSmallFont;
    label.SetCaptionText(TicketTexts().filling);
    label.SetAlignment(0);
    label.SetAutoSize(true);
    label.Init();

    entry.left = 290;
    entry.top = 30;
    entry.width = 65;
    entry.height = 25;
    entry.color = qo::clWindow;
    entry.flatBorder = 0;
    entry.font = {"Arial", 16, 0, qo::clNavy, 204};
    entry.maxLength = 2;
    entry.maxNumber = 90;
    entry.clampNumber = 1;
    entry.cursor = qo::IDC_EDIT_CURSOR;
    entry.Init();

    // This order must match the Button enum, because the index picks both the caption in Texts and
    // the slot that button() returns; for example, i = 3 is kDelete, captioned "Удалить...", at
    // top 60 + 20·3 = 120.
    const std::array<qo::TQOButton*, kButtonCount> buttons{&resetNumbers, &resetColours, &fill,
                                                           &remove,       &save,         &open};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        qo::TQOButton& b = *buttons[i];
        b.left = 285;
        // The tops run 60, 80 and so on to 160, so the sixth button ends at 180, inside the
        // panel's height of 196.
        b.top = 60 + 20 * static_cast<int>(i);
        b.width = 75;
        b.height = 20;
        b.font = kSmallFont;
        b.SetCaptionText(TicketTexts().buttons[i]);
        b.SetCaptionAlign(2);
        b.Init();
        buttons_[i] = &b;
    }

    Ask(askNumbers, TicketTexts().askNumbers);
    Ask(askColours, TicketTexts().askColours);
    Ask(askDelete, TicketTexts().askDelete);
    // Each hub takes the list's command at input 0 and the local path at input 1, and passes
    // either one to its single output.
    for (qo::TQOHub* hub : {&hubNumbers, &hubColours, &hubFill}) {
        hub->inputCount = 2;
        hub->SetOutputCount(1);
    }

    // The divider is built at once from TClassChildPanel_DA14F8, with no events or data inputs.
    divider.SetCreateOnFirstUse(false);
    divider.SetFactory(&qo::MakeScheme<TClassChildPanel_DA14F8>);
    divider.SetEventCount(0);
    divider.SetDataInputCount(0);

    // ---- links
    connect<&TQOInlineCode_D9D224::Check>(edge.innerEvents[0], logic);
    connect<&qo::TQOHub::Input>(edge.innerEvents[1], hubNumbers, 0);
    connect<&qo::TQOHub::Input>(edge.innerEvents[2], hubColours, 0);
    connect<&qo::TQOHub::Input>(edge.innerEvents[3], hubFill, 0);
    // Take-back goes straight to the logic block, with no hub and no question.
    connect<&TQOInlineCode_D9D224::TakeBackInput>(edge.innerEvents[4], logic);
    connect<&TQOInlineCode_D9D224::Place>(entry.onEnter, logic);

    // Reset numbers and reset colours ask first, and only a Yes reaches the hub's input 1.
    connect<&qo::TQOMessage::Show>(resetNumbers.onClick, askNumbers);
    connect<&qo::TQOHub::Input>(askNumbers.yesOutput, hubNumbers, 1);
    connect<&qo::TQOMessage::Show>(resetColours.onClick, askColours);
    connect<&qo::TQOHub::Input>(askColours.yesOutput, hubColours, 1);
    // Fill asks nothing and goes straight to its hub.
    connect<&qo::TQOHub::Input>(fill.onClick, hubFill, 1);
    connect<&qo::TQOMessage::Show>(remove.onClick, askDelete);
    // A confirmed delete goes straight out as outward event 0, and the logic block is not told of
    // it.
    connect<&qo::TQOEditMulti::Input>(askDelete.yesOutput, edge, 0);
    connect<&TQOInlineCode_D9D224::Save>(save.onClick, logic);
    connect<&TQOInlineCode_D9D224::Open>(open.onClick, logic);

    connect<&TQOInlineCode_D9D224::ResetNumbers>(hubNumbers.outputs[0], logic);
    connect<&TQOInlineCode_D9D224::ResetColours>(hubColours.outputs[0], logic);
    connect<&TQOInlineCode_D9D224::Fill>(hubFill.outputs[0], logic);

    // The logic block reads the panel's control through this data link.
    connect<&qo::TQOPanel::ControlObject>(logic.panelControl, panel);
    connect<&qo::TQOEditMulti::DataOutput>(logic.notesText, edge, 0);
    connect<&qo::TQOEditMulti::Input>(logic.notesOut, edge, 1);

    // These pointers are kept for the panel, entryBox, button and logic accessors.
    panel_ = &panel;
    entryBox_ = &entry;
    logic_ = &logic;
}

} // namespace lotto
