/*
 * Builds the game window as a scheme. A hidden main form holds a virtual game block that draws
 * numbers and a real game block that records called numbers, along with the buttons, lists,
 * counter, hubs and loop that feed them. Every element is created first and then wired by connect
 * calls. Outside requests arrive through the edge's inner events and leave through its inputs.
 * Keep, PutBack, moves, drawn and Follow all work through the two game blocks and the pointers
 * stored at the end of the constructor.
 */
#include "app/described/class_child_form_da7248.h"

#include <string_view>

#include "app/described/class_child_panel_db1ed4.h"
#include "app/described/class_child_panel_db4d90.h"
#include "app/described/inline_code_db0d64.h"
#include "app/described/inline_code_db522c.h"
#include "app/described/kept_game.h"
#include "app/described/settings.h"
#include "app/described/window_parts.h"
#include "containers/edit_multi.h"
#include "containers/multi_element.h"
#include "game/model.h"
#include "logic/counter.h"
#include "logic/for_loop.h"
#include "logic/format_str.h"
#include "logic/math_element.h"
#include "runtime/cp1251.h"
#include "runtime/hub.h"
#include "runtime/text_resource.h"
#include "widgets/button.h"
#include "widgets/edit.h"
#include "widgets/label.h"
#include "widgets/layer/colors.h"
#include "widgets/layer/control.h"
#include "widgets/main_form.h"
#include "widgets/memo.h"

namespace lotto {

using namespace window_parts;

namespace {

// A divider's container: built at once, with no points.
template <typename S> void SetUpDivider(qo::TQOMultiElement& c) {
    c.SetCreateOnFirstUse(false);
    c.SetFactory(&qo::MakeScheme<S>);
    c.SetEventCount(0);
    c.SetDataInputCount(0);
}

} // namespace

// Creating every element before any link means each connect names an element that already exists;
// the pointers saved at the end are what the other methods use.
TClassChildForm_DA7248::TClassChildForm_DA7248(qo::Control* parent) {
    using namespace qo;

    // ---- The window.
    auto& form = addWindow<TQOMainForm>(parent);
    Place(form, 35, 105, 255, 295, clBtnFace);
    form.ClientSizing = false;
    form.SetCaption(Cp1251("Игра"));
    form.SetBorderStyle(3);
    // The form is shown only through edge input 0, which reaches Visible among the links below.
    form.visible = 0;
    form.Modal = false; // a close by the user only hides the window
    form.WindowState = 0;
    form.DragByClient = true;
    form.AlphaBlendValue = 255;
    form.SetTaskbar(1);
    // The properties named in text resource Str2 are kept in the settings file under the form's
    // section, and all four are set before the Init call that follows.
    form.keepProperties = 1;
    form.keptPropertyList = LoadTextResource("Str2");
    form.settingsFile = settings::FileName();
    form.settingsSection = settings::FormSection();
    form.Init();
    Control* const win = form.control();

    // ---- The edge: input 0 shows or hides, input 1 is a called number, input 2 removes the last
    // move; event 0 a drawn number, event 1 the number of a removed move.
    auto& edge = addEdge<TQOEditMulti>();
    // Three inner events serve inputs 0 to 2; with no data inputs, the container pulls nothing
    // from this window.
    edge.SetEventCount(3);
    edge.SetDataInputCount(0);

    // ---- Elements, in creation order.
    auto& openBt = add<TQOButton>(win);
    Place(openBt, 10, 40, 90, 20, clBtnFace);
    SetUpButton(openBt, "Открыть сеанс", true);

    auto& generateBt = add<TQOButton>(win);
    Place(generateBt, 10, 65, 90, 20, clBtnFace);
    SetUpButton(generateBt, "Генерировать", false);

    // The open button steps this 0-to-1 counter, and its value goes through openHub, so one click
    // sets both buttons' enabled state and opens or closes the virtual game.
    auto& openCounter = add<TQOCounter>();
    openCounter.value = 0;
    openCounter.minimum = 0;
    openCounter.maximum = 1;
    openCounter.step = 1;
    openCounter.countingDown = 0;

    // One input fans out to three outputs in this order: generate's enabled state, the virtual
    // game's OpenClose, and autogen's enabled state.
    auto& openHub = add<TQOHub>();
    openHub.inputCount = 1;
    openHub.SetOutputCount(3);

    auto& statusLb = add<TQOLabel>(win);
    Place(statusLb, 10, 115, 75, 17, clBtnFace);
    SetUpLabel(statusLb, "Сеанс закрыт", false);

    auto& drawnBox = add<TQOMemo>(win);
    Place(drawnBox, 110, 35, 130, 97, clWindow);
    SetUpListBox(drawnBox, "Выпавшие числа виртуальной игры");

    auto& virtualGame = add<TQOInlineCode_DB0D64>();

    // A generate click at input 0 and a loop cycle at input 1 leave by the same output, so both
    // end in one Draw.
    auto& drawHub = add<TQOHub>();
    drawHub.inputCount = 2;
    drawHub.SetOutputCount(1);

    auto& autogenBt = add<TQOButton>(win);
    Place(autogenBt, 45, 90, 55, 20, clBtnFace);
    SetUpButton(autogenBt, "Автоген", false);

    auto& countBox = add<TQOEdit>(win);
    Place(countBox, 10, 90, 35, 20, clWindow);
    // Two digits and a ceiling of 90 bound how many draws one series can ask for.
    countBox.maxLength = 2;
    countBox.maxNumber = 90;
    countBox.clampNumber = 1;
    countBox.flatBorder = 0;
    countBox.cursor = qo::IDC_EDIT_CURSOR;
    countBox.Init();
    countBox.control()->setAccessibleName(qo::Cp1251("Сколько чисел вытянуть"));
    countBox.control()->setAccessibleDescription(qo::Cp1251("«Автоген» вытягивает столько чисел подряд"));

    // endValue is only a default, because endInput gives the loop the count box's value; with
    // endIncluded, a count of 5 runs cycles 1 to 5, which is five draws through drawHub input 1.
    auto& autogenLoop = add<TQOFor>();
    autogenLoop.startValue = 1;
    autogenLoop.endValue = 0;
    autogenLoop.step = 1;
    autogenLoop.endIncluded = 1;
    autogenLoop.keepIncomingData = 0;

    auto& virtualHeading = add<TQOLabel>(win);
    Place(virtualHeading, 72, 15, 111, 17, clBtnFace);
    SetUpLabel(virtualHeading, "Виртуальная игра", true);

    auto& topDivider = add<TQOMultiElement>(win);
    SetUpDivider<TClassChildPanel_DB1ED4>(topDivider);

    auto& realHeading = add<TQOLabel>(win);
    Place(realHeading, 81, 145, 92, 17, clBtnFace);
    SetUpLabel(realHeading, "Реальная игра", true);

    auto& middleDivider = add<TQOMultiElement>(win);
    SetUpDivider<TClassChildPanel_DB4D90>(middleDivider);

    auto& calledBox = add<TQOMemo>(win);
    Place(calledBox, 110, 165, 130, 97, clWindow);
    SetUpListBox(calledBox, "Названные числа реальной игры");
    calledBox.control()->setAccessibleDescription(
        qo::Cp1251("Стрелки и щелчок выбирают ход; Delete или «Удалить ход» в контекстном меню убирает "
                   "его: билеты покажут игру без него"));
    // This menu command reaches onCommand, which is linked to RemoveSelected below.
    calledBox.AddCommand(qo::Cp1251("Удалить ход"));

    auto& movesLb = add<TQOLabel>(win);
    Place(movesLb, 10, 245, 75, 17, clBtnFace);
    SetUpLabel(movesLb, "Ходов: 0", false);

    auto& movesFormat = add<TQOFormatStr>();
    movesFormat.SetArgumentCount(1);
    movesFormat.mask = Cp1251("Ходов: %1");
    movesFormat.skipInserted = 0;

    auto& realGame = add<TQOInlineCode_DB522C>();

    auto& clearBt = add<TQOButton>(win);
    Place(clearBt, 10, 170, 90, 20, clBtnFace);
    SetUpButton(clearBt, "Очистить", true);

    auto& movesCalc = add<TQOMath>();
    movesCalc.first = 0;
    movesCalc.second = 1;
    movesCalc.realResult = 0;
    movesCalc.SetDefault(0);

    // ---- Links.
    // The real game and its move count.
    connect<&TQOInlineCode_DB522C::Clear>(clearBt.onClick, realGame);
    // The real game reaches calledBox through these four links: one line, clearing, the whole
    // list, and the list's window handle.
    connect<&TQOWinList::AddLine>(realGame.addLineOutput, calledBox);
    connect<&TQOWinList::ClearLines>(realGame.clearOutput, calledBox);
    connect<&TQOWinList::SetLines>(realGame.linesOutput, calledBox);
    connect<&TQOWin::WindowHandle>(realGame.windowHandle, calledBox);
    connect<&TQOMath::Result>(movesFormat.arguments[0], movesCalc);
    connect<&TQOLabel::SetCaption>(movesFormat.resultOutput, movesLb);
    connect<&TQOWinList::LineCount>(movesCalc.firstInput, calledBox);
    connect<&TQOFormatStr::Format>(movesCalc.resultOutput, movesFormat);
    // Any change in calledBox drives the move label: Calculate reads LineCount through firstInput,
    // its result calls Format, and Format reads argument 0 back from Result before captioning
    // movesLb.
    connect<&TQOMath::Calculate>(calledBox.onChange, movesCalc);
    // Added: a mis-call removed with Delete in the list, or the last one from outside.
    connect<&TQOInlineCode_DB522C::ListKey>(calledBox.onKeyDown, realGame);
    connect<&TQOInlineCode_DB522C::RemoveSelected>(calledBox.onCommand, realGame);
    // A move that is taken back leaves through edge input 1 as outward event 1.
    connect<&TQOEditMulti::Input>(realGame.takenBack, edge, 1);

    // The virtual game: a series, single draws, opening and closing.
    connect<&TQOEdit::EditValue>(autogenLoop.endInput, countBox);
    connect<&TQOHub::Input>(autogenLoop.cycleOutput, drawHub, 1);
    connect<&TQOFor::Start>(autogenBt.onClick, autogenLoop);
    connect<&TQOInlineCode_DB0D64::Draw>(drawHub.outputs[0], virtualGame);
    connect<&TQOButton::SetCaption>(virtualGame.captionOutput, openBt);
    connect<&TQOLabel::SetCaption>(virtualGame.labelOutput, statusLb);
    connect<&TQOWinList::AddLine>(virtualGame.addLineOutput, drawnBox);
    connect<&TQOWinList::ClearLines>(virtualGame.clearOutput, drawnBox);
    // Each drawn number leaves through edge input 0 as the window's outward event 0.
    connect<&TQOEditMulti::Input>(virtualGame.drawnOutput, edge, 0);
    connect<&TQOWin::WindowHandle>(virtualGame.windowHandle, drawnBox);
    connect<&TQOWin::SetEnabled>(openHub.outputs[0], generateBt);
    connect<&TQOInlineCode_DB0D64::OpenClose>(openHub.outputs[1], virtualGame);
    connect<&TQOWin::SetEnabled>(openHub.outputs[2], autogenBt);
    connect<&TQOHub::Input>(openCounter.valueOutput, openHub);
    connect<&TQOHub::Input>(generateBt.onClick, drawHub, 0);
    // The open button only steps the counter; everything that follows an open or a close comes
    // from the counter's value.
    connect<&TQOCounter::Next>(openBt.onClick, openCounter);

    // Across the border.
    connect<&TQOMainForm::Visible>(edge.innerEvents[0], form);
    connect<&TQOInlineCode_DB522C::Record>(edge.innerEvents[1], realGame);
    connect<&TQOInlineCode_DB522C::RemoveLast>(edge.innerEvents[2], realGame);

    // This brace list fills Controls by position in its field order, so swapping two entries of
    // the same type would still compile but point a field at the wrong widget.
    controls_ = {&form,     &openBt,   &generateBt, &autogenBt, &countBox,
                 &statusLb, &drawnBox, &calledBox,  &movesLb,   &clearBt};
    realGame_ = &realGame;
    virtualGame_ = &virtualGame;
}

void TClassChildForm_DA7248::Keep(KeptGame& game) const {
    game.realMoves = moves();
    // The virtual game counts as open whenever its draws hold a value, even an empty one.
    game.virtualOpen = virtualGame_->drawn().has_value();
    game.virtualDrawn = drawn();
    game.virtualCount = controls_.autogenCount->control()->text();
}

void TClassChildForm_DA7248::PutBack(const KeptGame& game) {
    realGame_->PutBack(game.realMoves);
    // Opened or closed as a click on the button would: the counter, the buttons and the label follow.
    if (virtualGame_->drawn().has_value() != game.virtualOpen) qo::FireNull(controls_.openClose->onClick);
    // The draws go back only after the open state matches. For example, if the game was kept open
    // with 5 and 17 and the window is closed, the click opens it and then both numbers are put
    // back.
    if (game.virtualOpen) virtualGame_->PutBack(game.virtualDrawn);
    controls_.autogenCount->control()->setText(game.virtualCount);
}

// Returns a reference into the real game block, not a copy, so it stays valid only while that
// block lives.
const std::vector<int>& TClassChildForm_DA7248::moves() const {
    return realGame_->called();
}

std::vector<int> TClassChildForm_DA7248::drawn() const {
    // A closed game and an open one with no draws both give an empty vector here, which is why
    // Keep reads has_value itself.
    return virtualGame_->drawn().value_or(std::vector<int>{});
}

void TClassChildForm_DA7248::Follow(game::Model& model) {
    realGame_->model = &model;
    virtualGame_->model = &model;
    // The model is seeded with the current moves and draws at once, so it matches the window
    // before any later change reaches it.
    model.SetMoves(realGame_->called());
    model.SetDrawn(virtualGame_->drawn() ? *virtualGame_->drawn() : std::vector<int>());
}

TClassChildForm_DA7248& TClassChildForm_DA7248::Of(const qo::TQOMultiElement& container) {
    // This is valid only for a container whose factory made this class, because the static_cast
    // does no check.
    return *static_cast<TClassChildForm_DA7248*>(container.Edge()->schemeObject);
}

} // namespace lotto
