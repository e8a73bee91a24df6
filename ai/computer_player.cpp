#include "ai/computer_player.h"
