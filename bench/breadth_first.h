// The plainest shortest-route search, breadth first over the free cells: the floor the game's own search is measured against.
#pragma once

#include <vector>

// The cells of a shortest route from `start` to `target` over free cells, both ends included;
// empty when the target cannot be reached. Reads the board from the sprites, as the game does.
std::vector<int> breadth_first_route(int start, int target);
