// Each menu item reaches the one block that carries it out, and every user of the settings file reads
// and writes the same file, so none loses what another wrote.
#include <gtest/gtest.h>

#include <string>

#include "app/call_log/class_child_form_game_log.h"
#include "app/class_main_form_d80004.h"
#include "app/described/class_child_form_da7248.h"
#include "app/described/class_child_scroll_box_d80098.h"
#include "app/described/settings.h"
#include "app/hints/inline_code_assistant.h"
#include "containers/child_scroll_box.h"
#include "runtime/cp1251.h"
#include "runtime/index_to_chanel.h"
#include "support/ui_driver.h"
#include "widgets/layer/ini_file.h"
#include "widgets/layer/menu.h"
#include "widgets/main_form.h"
#include "widgets/menu_element.h"

namespace {

using qotest::UiDriver;

// Gives 1 when the router has an output at this number and that output is linked, else 0. The
// count check comes first and short-circuits, so a number past the last output is never used as an
// index: with 7 outputs, number 9 gives 0 without reading outputs.
int RoutesOf(const qo::TQOIndexToChanel& router, int number) {
    return number < router.Count() && qo::LinkConnected(router.outputs[static_cast<std::size_t>(number)]) ? 1
                                                                                                          : 0;
}

// Walks the menu by number until FindItem returns null. An item can be chosen unless it opens a
// submenu or is a separator. The two routers together must link such an item exactly once, and
// must link no other item at all, so an item wired into both routers fails, and so does one wired
// into neither.
TEST(MenuRoutes, EveryItemThatCanBeChosenReachesExactlyOneBlockAndNoOtherItemReachesAny) {
    UiDriver ui;
    const qo::TQOMenu& menu = ui.root().menu();
    const auto& described = lotto::TClassChildScrollBox_D80098::Of(ui.root().ticketList()).menuRouter();
    const auto& service = ui.root().serviceRouter();
    int chosen = 0;
    for (int number = 0;; ++number) {
        const qo::MenuItem* item = menu.FindItem(number);
        if (!item) break;
        const bool canBeChosen = !item->hasSubmenu && item->kind != qo::MenuItemKind::Separator;
        // The bool adds as 0 or 1.
        chosen += canBeChosen;
        EXPECT_EQ(RoutesOf(described, number) + RoutesOf(service, number), canBeChosen ? 1 : 0)
            << number << " " << qo::Cp1251ToUtf8(item->text);
    }
    EXPECT_EQ(chosen, 15); // 7 described, 8 added
}

// Choosing "Подсказки" turns the assistant on and nothing else. Choosing "Ход игры" afterwards
// shows only the log window and leaves the hints on.
TEST(MenuRoutes, AnAddedItemDoesOnlyItsOwnThing) {
    UiDriver ui;
    // Two tickets, so a ticket command fired by the menu item would show up as a changed count.
    ui.newTickets(2);
    ui.chooseMenu("Подсказки");
    EXPECT_TRUE(ui.root().assistant().on());
    // No ticket command ran with it: the list, the game window and the "Ход игры" window are as they were.
    EXPECT_EQ(ui.ticketCount(), 2);
    EXPECT_FALSE(
        lotto::TClassChildForm_GameLog::Of(ui.root().gameLog()).controls().form->control()->visible());
    EXPECT_FALSE(
        lotto::TClassChildForm_DA7248::Of(ui.root().gameWindow()).controls().form->control()->visible());
    ui.chooseMenu("Ход игры");
    EXPECT_TRUE(ui.root().assistant().on());
    EXPECT_TRUE(
        lotto::TClassChildForm_GameLog::Of(ui.root().gameLog()).controls().form->control()->visible());
    EXPECT_FALSE(
        lotto::TClassChildForm_DA7248::Of(ui.root().gameWindow()).controls().form->control()->visible());
}

// The settings file sits in the program's folder, and the main form, the game window's form and
// the log's form each report that same path.
TEST(SettingsFile, EveryWindowKeepsItsPlaceInTheOneFile) {
    UiDriver ui;
    const std::string path = lotto::settings::Path();
    EXPECT_EQ(path, ui.programFolder() + "Параметры.ini");
    EXPECT_EQ(ui.root().form().SettingsPath(), path);
    EXPECT_EQ(lotto::TClassChildForm_DA7248::Of(ui.root().gameWindow()).controls().form->SettingsPath(),
              path);
    EXPECT_EQ(lotto::TClassChildForm_GameLog::Of(ui.root().gameLog()).controls().form->SettingsPath(), path);
}

// The first run switches hints and voice on and closes, which writes the file. Its bytes are
// checked and then given to a second run, which must read every key back.
TEST(SettingsFile, EachUserKeepsTheOthersKeysAndTheNextStartReadsThemAll) {
    std::string kept;
    {
        UiDriver ui;
        ui.chooseMenu("Подсказки");
        ui.chooseMenu("Голос ведущего");
        ui.close();
        kept = ui.settingsFile();
    }
    // The file holds Cp1251 bytes with CRLF line ends, so each expected line is converted before
    // searching.
    const auto has = [&kept](const char* line) { return kept.find(qo::Cp1251(line)) != std::string::npos; };
    EXPECT_TRUE(has("[Форма]\r\n")) << kept;
    EXPECT_TRUE(has("Left=20\r\n")) << kept;
    EXPECT_TRUE(has("Hints=1\r\n")) << kept;
    EXPECT_TRUE(has("[Ведущий]\r\nГолос=1\r\n")) << kept;
    // The form's keys and the hints' share one section, written once.
    EXPECT_EQ(kept.find(qo::Cp1251("[Форма]")), kept.rfind(qo::Cp1251("[Форма]"))) << kept;

    UiDriver::Options again;
    // The hook is given the second run's folder. It writes the first run's bytes there, then
    // rewrites Left through IniFile, as another writer of the file would.
    again.prepareFolder = [&kept](const std::string& folder) {
        // What the first run kept, the main window's place then moved as another run would leave it.
        ASSERT_TRUE(qotest::writeFile(folder + "Параметры.ini", kept));
        qo::IniFile(folder + "Параметры.ini").writeInteger(qo::Cp1251("Форма"), "Left", 33);
    };
    UiDriver second(again);
    EXPECT_TRUE(second.root().assistant().on());
    EXPECT_TRUE(second.menuItem("Подсказки").checked);
    EXPECT_TRUE(second.menuItem("Голос ведущего").checked);
    // 33 differs from the 20 the first run wrote, so a match shows the second run read the file as
    // edited.
    EXPECT_EQ(second.mainWindow().bounds().left, 33);
    EXPECT_TRUE(lotto::settings::ReadBool(lotto::settings::kVoice, false));
    EXPECT_TRUE(lotto::settings::ReadBool(lotto::settings::kHints, false));
}

} // namespace
