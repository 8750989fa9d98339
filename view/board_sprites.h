// Building what the client area shows: the score counter, the 81 board sprites and the three preview sprites.
#pragma once

#include <memory>

class QWidget;
class Spielklasse;
class lcd;

// The score counter at its place on `owner`, showing 0000.
std::unique_ptr<lcd> create_score_counter(QWidget* owner);
// The 81 board sprites on `owner`, each showing "empty.bmp"; `owner` owns them.
void create_board_sprites(QWidget* owner, Spielklasse* game);
// Draws the first preview and builds the three preview sprites that show it; `owner` owns them.
void create_preview_sprites(QWidget* owner, Spielklasse* game);
