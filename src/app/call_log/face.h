#pragma once
// The call log's face: the "Ход игры" window with its board, log and "Жду" list, and the two ways to
// correct the calls from the number box (Ctrl+Z on it empty, a pasted list of numbers).
#include "app/call_log/class_child_form_game_log.h"
#include "app/call_log/inline_code_game_log.h"
#include "app/call_log/paste_calls.h"
#include "app/call_log/undo_call_key.h"
