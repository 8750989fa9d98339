// The cell sprite: a picture control that carries its cell's colour value and hands clicks to the engine.
#include "engine/tmyimage.h"

#include "engine/spielklasse.h"

TMyImage* cells[board_cells] = {};
TMyImage* preview_cells[preview_slots] = {};

TMyImage::TMyImage(QWidget* owner) : TImage(owner) {}

TMyImage::~TMyImage()
{
    for (auto& cell : cells)
        if (cell == this) cell = nullptr;
    for (auto& preview : preview_cells)
        if (preview == this) preview = nullptr;
}

void TMyImage::Click()
{
    TImage::Click();
    if (game != nullptr) game->field_clicked(this);
}
