#pragma once
// The home game's face: the caller's voice over the virtual game, and the tickets on paper.
#include "app/home_game/inline_code_printing.h"
#include "app/home_game/inline_code_voice.h"
