#pragma once
// The described program's face: what the additions and the program's wiring use of it. The ticket
// list and a ticket (its body, its logic, its notes), the game window, a ticket file, the kept game's
// snapshot the schemes fill and read, the advertisement pages and the settings file. Nothing outside
// this room includes any other header of it (a test reads every include).
#include "app/described/advertisement.h"
#include "app/described/class_child_form_da7248.h"
#include "app/described/class_child_panel_d94ab8.h"
#include "app/described/class_child_panel_d99a78.h"
#include "app/described/class_child_panel_ex_d82a4c.h"
#include "app/described/class_child_scroll_box_d80098.h"
#include "app/described/inline_code_d9d224.h"
#include "app/described/inline_code_dbd6fc.h"
#include "app/described/kept_game.h"
#include "app/described/settings.h"
#include "app/described/ticket_file.h"
#include "app/described/window_parts.h"
