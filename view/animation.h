// The three picture animations of the highlight tick: bounce, growth and shrinking.
#pragma once

class Spielklasse;

// Each animation finishes a step whose picture cannot be shown (a bounce ends its selection,
// a growth settles, a shrink empties its cell) and then raises the first such failure.

// The selected ball climbs its bounce frames 0006..0010 and starts over.
void animate_selected(Spielklasse& game);
// Freshly spawned balls grow one frame per tick; the engine settles each once it is fully grown.
void animate_spawned(Spielklasse& game);
// Removed balls shrink one frame per tick and leave an empty cell.
void animate_vanishing(Spielklasse& game);

// The highlight tick: the three animations in their order, all three even when one fails.
void highlight_tick(Spielklasse& game);
