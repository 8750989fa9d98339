// The route search: a depth-first search with distance labels that keeps the first shortest route.
#include "engine/spielklasse.h"
#include "engine/tmyimage.h"

void Spielklasse::find_route(int target)
{
    Stack<int> best;
    int best_length = unreached;
    route_pushes = 0;
    route_pops = 0;
    route->clear();
    const int start = selected->Tag;
    route->push(start);
    distance.fill(unreached);
    distance[start] = 0;
    // Finding the target does not end the search: a later, strictly shorter path replaces
    // it, and among equally short ones the first found (up, down, left, right) stays.
    while (route->not_empty()) {
        if (route_step())
            ++route_pushes;
        else
            ++route_pops;
        if (route->not_empty() && route->item_at(1) == target && route->count - 1 < best_length) {
            best_length = route->count - 1;
            best.copy_reversed(*route);
        }
    }
    if (best.not_empty()) route->copy_from(best);
}

bool Spielklasse::route_step()
{
    const int c = route->item_at(1);
    const int depth = route->count - 1;
    const auto enter = [&](bool exists, int n) {
        if (!exists || cells[n]->value != 0 || distance[n] <= depth + 1) return false;
        route->push(n);
        distance[n] = depth + 1;
        return true;
    };
    if (enter(c >= 9, c - 9) || enter(c < 72, c + 9) || enter(c % 9 != 0, c - 1) || enter((c + 1) % 9 != 0, c + 1))
        return true;
    route->pop();
    return false;
}
