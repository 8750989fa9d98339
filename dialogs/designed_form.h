// What every dialog needs before it builds its layout: the pictures stored with the layouts and the designed font.
#pragma once

class QWidget;

// Safe to call from every dialog constructor; the work is done once per process.
void prepare_designed_forms();

// The layouts give text sizes as character heights in pixels, which a .ui file cannot hold.
void set_character_height(QWidget* widget, int pixels);
