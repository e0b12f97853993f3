#pragma once
// The assistant's face: "Подсказки" and "Отметить выпавшие" on the tickets, and what each ticket
// waits for, which the "Ход игры" window's "Жду" list shows too.
#include "app/hints/assistant.h"
#include "app/hints/inline_code_assistant.h"
