// The game window, held by its container under a main form as the program holds it, and driven
// through its buttons, its count box and the container's two inputs.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/described/class_child_form_da7248.h"
#include "containers/multi_element.h"
#include "runtime/cp1251.h"
#include "runtime/init_man.h"
#include "runtime/link.h"
#include "support/controls.h"
#include "support/scripted_platform.h"
#include "support/ui_helpers.h"
#include "widgets/button.h"
#include "widgets/edit.h"
#include "widgets/label.h"
#include "widgets/layer/control.h"
#include "widgets/layer/ini_file.h"
#include "widgets/main_form.h"
#include "widgets/memo.h"

namespace {

using Game = lotto::TClassChildForm_DA7248;

// What leaves the window through its event 0.
struct Outbox {
    // Holds each integer sent out through event 0, in the order it was sent, so tests can compare
    // it with the drawn list.
    std::vector<int> numbers;
    void Take(qo::TData& d, std::uint16_t) { numbers.push_back(qo::ToInteger(d)); }
};

// The sorted contents that the numbers of a complete 90-draw game must equal, e.g. {1, 2, …, 90}.
std::vector<int> OneToNinety() {
    std::vector<int> v(90);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Build(); }
    void TearDown() override { TearDownProgram(); }

    // The main form first, so that it is the program's and the game form a secondary one.
    void Build() {
        mainForm = std::make_unique<qo::TQOMainForm>();
        mainForm->width = 300;
        mainForm->height = 200;
        mainForm->Init();
        container = std::make_unique<qo::TQOMultiElement>(mainForm->control());
        // With creation on first use turned off, ui() can reach the game's scheme through Edge()
        // before any input has been sent, as the first test does.
        container->SetCreateOnFirstUse(false);
        container->SetFactory(&qo::MakeScheme<Game>);
        container->SetEventCount(1);
        container->SetDataInputCount(0);
        // Event 0 is routed into the outbox, so every number the window sends out is recorded
        // there.
        container->events[0] = qo::Link<&Outbox::Take>(outbox);
        mainForm->Start();
    }
    void TearDownProgram() {
        // Dispatch stops before anything is destroyed, and the container goes before the main form
        // it was built on.
        qo::DisableDispatch();
        container.reset();
        qo::RunStartups();
        mainForm.reset();
    }

    const Game::Controls& ui() const {
        // The cast holds only because the factory set in Build makes every scheme a Game.
        return static_cast<Game*>(container->Edge()->schemeObject)->controls();
    }
    // Input takes the data first and the input number second, the reverse of this helper's order.
    void Send(std::uint16_t input, qo::TData d) { container->Input(d, input); }
    void Call(int number) {
        qo::TData d;
        qo::MakeInteger(d, number);
        // Input 1 carries a number called in the real game.
        Send(1, d);
    }
    void ShowWindow() {
        // An empty value on input 0 shows the window; an integer 0 on the same input hides it, as
        // the close test shows.
        Send(0, qo::TData{});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ui().form->control()->widget()));
    }
    static void Click(qo::TQOButton* b) { QTest::mouseClick(qotest::button(*b->control()), Qt::LeftButton); }
    static std::string Text(qo::TQOWin* w) { return qo::Cp1251ToUtf8(w->control()->text()); }
    // The numbers a list box shows, top to bottom.
    static std::vector<int> Lines(qo::TQOMemo* m) {
        std::vector<int> v;
        const std::string& t = m->control()->text();
        // Each "\r\n" ends one entry, and text after the last one is ignored: "5\r\n17\r\n" gives
        // {5, 17}, and an empty text gives {}.
        for (std::size_t at = 0, end; (end = t.find("\r\n", at)) != std::string::npos; at = end + 2) {
            v.push_back(qo::TextToInteger(t.substr(at, end - at)));
        }
        return v;
    }
    qo::IniFile Settings() const { return qo::IniFile(platform.folder() + "Параметры.ini"); }
    // Reads from the "Форма" section and gives -1 when the key is missing.
    int Key(const char* key) const { return Settings().readInteger(qo::Cp1251("Форма"), key, -1); }

    // Declared before the forms, so it is built before them and destroyed after them.
    qotest::ScriptedPlatform platform;
    Outbox outbox;
    std::unique_ptr<qo::TQOMainForm> mainForm;
    std::unique_ptr<qo::TQOMultiElement> container;
};

TEST_F(GameWindowTest, OpenCloseTwiceSwitchesButtonsCaptionAndStatus) {
    EXPECT_FALSE(ui().form->control()->visible());
    // These bounds are the defaults used when no settings file exists yet.
    EXPECT_EQ(ui().form->control()->bounds(), (qo::Rect{35, 105, 255, 295})); // no settings file yet
    EXPECT_EQ(Text(ui().status), "Сеанс закрыт");
    EXPECT_FALSE(ui().generate->control()->enabled());
    ShowWindow();
    // A second round shows that closing leaves a state from which the session opens again cleanly.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Click(ui().openClose);
        EXPECT_EQ(Text(ui().openClose), "Закрыть сеанс");
        EXPECT_TRUE(ui().generate->control()->enabled());
        EXPECT_TRUE(ui().autogen->control()->enabled());
        EXPECT_EQ(Text(ui().status), "Осталось: 90");
        Click(ui().generate);
        EXPECT_EQ(Lines(ui().drawnNumbers).size(), 1u);

        Click(ui().openClose);
        EXPECT_EQ(Text(ui().openClose), "Открыть сеанс");
        EXPECT_FALSE(ui().generate->control()->enabled());
        EXPECT_FALSE(ui().autogen->control()->enabled());
        EXPECT_TRUE(Lines(ui().drawnNumbers).empty());
        EXPECT_EQ(Text(ui().status), "Сеанс закрыт");
    }
    // One draw in each of the two rounds, so two numbers went out.
    EXPECT_EQ(outbox.numbers.size(), 2u);
    EXPECT_EQ(Text(ui().moves), "Ходов: 0"); // drawn numbers are no moves
}

TEST_F(GameWindowTest, NinetyDrawsGiveEachNumberOnceTheNextChangesNothingAndANewGameStartsOver) {
    ShowWindow();
    Click(ui().openClose);
    for (int i = 0; i < 90; ++i)
        Click(ui().generate);

    EXPECT_EQ(Lines(ui().drawnNumbers), outbox.numbers); // listed in the order sent out
    std::vector<int> sorted = outbox.numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, OneToNinety());
    EXPECT_EQ(Text(ui().status), "Осталось: 0");
    // After 90 lines the list has scrolled to its end, so the first visible line is past 80.
    EXPECT_GT(ui().drawnNumbers->lines()->firstVisibleLine(), 80); // the newest lines in view

    const std::string listed = ui().drawnNumbers->control()->text();
    // With all 90 numbers drawn, another click sends nothing and leaves the list and status as
    // they were.
    Click(ui().generate);
    EXPECT_EQ(outbox.numbers.size(), 90u);
    EXPECT_EQ(ui().drawnNumbers->control()->text(), listed);
    EXPECT_EQ(Text(ui().status), "Осталось: 0");

    // A new game starts over: any number may come again.
    Click(ui().openClose);
    // Closing and reopening starts a new session, so the count of numbers left goes back to 90.
    Click(ui().openClose);
    EXPECT_EQ(Text(ui().status), "Осталось: 90");
    Click(ui().generate);
    EXPECT_EQ(outbox.numbers.size(), 91u);
    EXPECT_EQ(Lines(ui().drawnNumbers), std::vector<int>{outbox.numbers.back()});
}

struct AutogenCase {
    const char* typed;
    std::size_t draws;
    const char* status;
};

// Each case types a count, clicks the button, and checks how many draws result and what the status
// reads.
class AutogenTest : public GameWindowTest, public ::testing::WithParamInterface<AutogenCase> {};

TEST_P(AutogenTest, DrawsAsManyAsTheCountBoxHolds) {
    ShowWindow();
    Click(ui().openClose);
    // An empty box gives no draws, and a count over 90 is held to the 90 numbers available.
    qotest::typeInto(*ui().autogenCount->control(), GetParam().typed);
    Click(ui().autogen);
    EXPECT_EQ(outbox.numbers.size(), GetParam().draws);
    EXPECT_EQ(Lines(ui().drawnNumbers), outbox.numbers);
    EXPECT_EQ(Text(ui().status), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(CountBox, AutogenTest,
                         ::testing::Values(AutogenCase{"", 0, "Осталось: 90"},
                                           AutogenCase{"5", 5, "Осталось: 85"},
                                           AutogenCase{"90", 90, "Осталось: 0"},
                                           AutogenCase{"95", 90, "Осталось: 0"})); // 95 becomes 90

TEST_F(GameWindowTest, CalledNumbersAreListedOnceAndARepeatScrollsItsLineToTheTop) {
    ShowWindow();
    qo::EditControl& box = *ui().calledNumbers->lines();
    Call(5);
    Call(17);
    // Two lines are enough to scroll the box away from its top.
    EXPECT_GT(box.firstVisibleLine(), 0);
    Call(5);
    EXPECT_EQ(Lines(ui().calledNumbers), (std::vector<int>{5, 17}));
    EXPECT_EQ(Text(ui().moves), "Ходов: 2");
    EXPECT_EQ(box.firstVisibleLine(), 0);

    for (int n = 30; n < 40; ++n)
        Call(n);
    // The list reads 5, 17, 30, 31, …, so 31 sits at index 3, and a repeat scrolls that index to
    // the top; 2 + 10 new numbers make 12 moves.
    Call(31); // the fourth entry
    EXPECT_EQ(box.firstVisibleLine(), 3);
    EXPECT_EQ(Text(ui().moves), "Ходов: 12");

    // Zero, and a string that reads as zero, both add nothing to the list or the move count.
    Call(0);
    qo::TData text; // a value that is no number counts as 0
    qo::MakeString(text, "abc");
    Send(1, text);
    EXPECT_EQ(Lines(ui().calledNumbers).size(), 12u);
    EXPECT_EQ(Text(ui().moves), "Ходов: 12");
    EXPECT_TRUE(outbox.numbers.empty()); // called numbers do not go back out
}

TEST_F(GameWindowTest, ClearEmptiesTheRealGameAndLeavesTheVirtualOne) {
    ShowWindow();
    Click(ui().openClose);
    for (int i = 0; i < 3; ++i)
        Click(ui().generate);
    Call(5);
    Call(17);

    // Clear empties only the called numbers and the move count; the drawn list and the count of
    // numbers left stay.
    Click(ui().clear);
    EXPECT_TRUE(Lines(ui().calledNumbers).empty());
    EXPECT_EQ(Text(ui().moves), "Ходов: 0");
    EXPECT_EQ(Lines(ui().drawnNumbers).size(), 3u);
    EXPECT_EQ(Text(ui().status), "Осталось: 87");

    // The cleared list forgets 17 as well, so calling it again counts as a new move instead of a
    // repeat.
    Call(17); // forgotten with the list, so a new move
    EXPECT_EQ(Lines(ui().calledNumbers), std::vector<int>{17});
    EXPECT_EQ(Text(ui().moves), "Ходов: 1");
}

TEST_F(GameWindowTest, CloseHidesKeepsEverythingAndWritesThePosition) {
    // The file already holds the main window's key, so the test can check that writing the game
    // window's position keeps it.
    platform.writeFile("Параметры.ini", qo::Cp1251("[Форма]\r\nLeft=20\r\n"));
    ShowWindow();
    Click(ui().openClose);
    Click(ui().generate);
    Call(8);
    ui().form->control()->setPosition(140, 160);

    // Closing the widget hides the form; its session, lists and counts all survive the next
    // showing.
    ui().form->control()->widget()->close();
    EXPECT_FALSE(ui().form->control()->visible());
    // The game window's position goes under its own "pLeft" and "pTop" keys.
    EXPECT_EQ(Key("pLeft"), 140);
    EXPECT_EQ(Key("pTop"), 160);
    EXPECT_EQ(Key("Left"), 20); // the main window's keys stay

    ShowWindow();
    EXPECT_EQ(Text(ui().openClose), "Закрыть сеанс");
    EXPECT_EQ(Lines(ui().drawnNumbers), outbox.numbers);
    EXPECT_EQ(Text(ui().status), "Осталось: 89");
    EXPECT_EQ(Lines(ui().calledNumbers), std::vector<int>{8});
    EXPECT_EQ(Text(ui().moves), "Ходов: 1");
    Click(ui().generate);
    EXPECT_EQ(Text(ui().status), "Осталось: 88");

    qo::TData zero;
    qo::MakeInteger(zero, 0);
    // An integer 0 on input 0 hides the window instead of showing it.
    Send(0, zero);
    EXPECT_FALSE(ui().form->control()->visible());
}

TEST_F(GameWindowTest, TheNextStartOpensWhereTheWindowWasClosed) {
    ShowWindow();
    ui().form->control()->setPosition(222, 111);
    ui().form->control()->widget()->close();
    // The whole program is torn down and built again while the platform and its settings file
    // stay, which is what a second start looks like.
    TearDownProgram();

    Build();
    EXPECT_EQ(ui().form->control()->left(), 222);
    EXPECT_EQ(ui().form->control()->top(), 111);
}

} // namespace
