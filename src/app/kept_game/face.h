#pragma once
// The kept game's face: the block that writes the game after each change and offers it back at the
// next start. The snapshot's shape and text are the described room's (the schemes fill them).
#include "app/kept_game/inline_code_kept_game.h"
