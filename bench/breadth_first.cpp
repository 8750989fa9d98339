// The plainest shortest-route search, breadth first over the free cells: the floor the game's own search is measured against.
#include "breadth_first.h"

#include "engine/tmyimage.h"

#include <algorithm>
#include <array>

std::vector<int> breadth_first_route(int start, int target)
{
    std::array<int, board_cells> came_from;
    came_from.fill(-1);
    // A cell is marked in came_from as it is queued, so it enters once at most and the array
    // cannot overflow.
    std::array<int, board_cells> queue;
    int head = 0;
    int tail = 0;
    queue[tail++] = start;
    // The start is its own predecessor, which marks it as visited; with start equal to target the
    // search is skipped and the route is that one cell.
    came_from[start] = start;
    while (head < tail && came_from[target] < 0) {
        const int c = queue[head++];
        // -1 stands for a neighbour off the board: cell 8 ends row 0, and (8 + 1) % 9 is 0, so it
        // has none to the right.
        const int neighbours[] = {c >= 9 ? c - 9 : -1, c < 72 ? c + 9 : -1, c % 9 != 0 ? c - 1 : -1,
                                  (c + 1) % 9 != 0 ? c + 1 : -1};
        for (int n : neighbours) {
            if (n < 0 || came_from[n] >= 0 || cells[n]->value != 0) continue;
            came_from[n] = c;
            queue[tail++] = n;
        }
    }
    std::vector<int> route;
    if (came_from[target] < 0) return route;
    for (int c = target; c != start; c = came_from[c]) route.push_back(c);
    route.push_back(start);
    std::reverse(route.begin(), route.end());
    return route;
}
