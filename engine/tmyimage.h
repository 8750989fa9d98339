// The cell sprite: a picture control that carries its cell's colour value and hands clicks to the engine.
#pragma once

#include "platform/timage.h"

class Spielklasse;

class TMyImage : public TImage {
    Q_OBJECT
public:
    explicit TMyImage(QWidget* owner);
    ~TMyImage() override;

    int value = 0;
    Spielklasse* game = nullptr;

protected:
    void Click() override;
};

// The board is square: nine rows of nine cells.
constexpr int board_side = 9;
constexpr int board_cells = board_side * board_side;
constexpr int preview_slots = 3;

// The board sprites by cell index and the preview sprites by slot. A sprite clears its own
// entry when it is destroyed, so the tables never hold a dangling pointer.
extern TMyImage* cells[board_cells];
extern TMyImage* preview_cells[preview_slots];
