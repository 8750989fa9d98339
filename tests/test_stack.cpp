// The linked stack: positions from the top, unlinking in place, and the two copies.
#include "support/stack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Follows the chain from the top through next, so the result reads top first, the order in which
// the cases below are written. It does not look at count, which lets a test compare the two
// independently.
std::vector<int> items(const Stack<int>& stack)
{
    std::vector<int> result;
    for (const Stackobject<int>* node = stack.top; node != nullptr; node = node->next) result.push_back(node->item);
    return result;
}

// Builds the stack whose items read `top_first` from the top down.
void fill(Stack<int>& stack, const std::vector<int>& top_first)
{
    // Each push lands on top of the one before, so the list is pushed backwards: for {3, 2, 1} the
    // pushes are 1, 2, 3, and 3 ends up on top.
    for (auto it = top_first.rbegin(); it != top_first.rend(); ++it) stack.push(*it);
}

struct StackCase {
    const char* name;
    std::vector<int> start;                   // top first
    std::function<int(Stack<int>&)> operation;  // returns the operation's result, or 0
    int result;
    std::vector<int> after;                   // top first
};

// Positions count from 1 at the top. After 3 is pushed on {2, 1}, item_at(3) reaches the bottom
// item, 1. A removal returns the item it unlinked, and the remaining chain is compared with the
// last column.
const StackCase stack_cases[] = {
    {"popOnEmptyGivesZero", {}, [](Stack<int>& s) { return s.pop(); }, 0, {}},
    {"popTakesTheTop", {7}, [](Stack<int>& s) { return s.pop(); }, 7, {}},
    {"pushPutsOnTop", {2, 1}, [](Stack<int>& s) { s.push(3); return s.item_at(3); }, 1, {3, 2, 1}},
    {"itemAtOneIsTheTop", {3, 2, 1}, [](Stack<int>& s) { return s.item_at(1); }, 3, {3, 2, 1}},
    {"itemAtBelowOneIsTheTop", {3, 2, 1}, [](Stack<int>& s) { return s.item_at(0); }, 3, {3, 2, 1}},
    {"removeAtMiddleRejoinsTheChain", {3, 2, 1}, [](Stack<int>& s) { return s.remove_at(2); }, 2, {3, 1}},
    {"removeAtBottomLeavesTheRest", {3, 2, 1}, [](Stack<int>& s) { return s.remove_at(3); }, 1, {3, 2}},
    {"removeAtTopMovesTheTopDown", {3, 2, 1}, [](Stack<int>& s) { return s.remove_at(1); }, 3, {2, 1}},
    {"removeAtOnlyNodeEmptiesTheStack", {5}, [](Stack<int>& s) { return s.remove_at(1); }, 5, {}},
    {"clearEmptiesTheStack", {3, 2, 1}, [](Stack<int>& s) { s.clear(); return s.count; }, 0, {}},
    {"copyReversedTurnsTheSourceOver", {9, 9},
     [](Stack<int>& s) {
         Stack<int> source;
         fill(source, {1, 2, 3});
         s.copy_reversed(source);
         // The result column tells whether the source survived the copy, 1 for unchanged, while
         // the after column checks the destination. The two nines put there first must be gone.
         return static_cast<int>(items(source) == std::vector<int>{1, 2, 3});
     },
     1, {3, 2, 1}},
    {"copyFromKeepsTheOrder", {9, 9},
     [](Stack<int>& s) {
         Stack<int> source;
         fill(source, {1, 2, 3});
         s.copy_from(source);
         return static_cast<int>(items(source) == std::vector<int>{1, 2, 3});
     },
     1, {1, 2, 3}},
    {"copyFromAnEmptySourceEmptiesTheDestination", {9, 9},
     [](Stack<int>& s) {
         Stack<int> source;
         s.copy_from(source);
         s.copy_reversed(source);
         return 0;
     },
     0, {}},
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class StackBehaviour : public ::testing::TestWithParam<StackCase> {};

TEST_P(StackBehaviour, keepsCountAndChainInStep)
{
    const StackCase& c = GetParam();
    Stack<int> stack;
    fill(stack, c.start);
    EXPECT_EQ(c.operation(stack), c.result);
    EXPECT_EQ(items(stack), c.after);
    // The count is held apart from the chain, so an operation that unlinks a node without lowering
    // it passes the comparison above and fails here.
    EXPECT_EQ(stack.count, static_cast<int>(c.after.size()));
    EXPECT_EQ(stack.not_empty(), !c.after.empty());
}

INSTANTIATE_TEST_SUITE_P(Stack, StackBehaviour, ::testing::ValuesIn(stack_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Stack, aStackMadeWithAValueHoldsJustThatValue)
{
    Stack<int> stack(7);
    EXPECT_EQ(stack.count, 1);
    EXPECT_EQ(stack.item_at(1), 7);
}

TEST(Stack, popOnAnEmptyPointerStackGivesNull)
{
    Stack<int*> stack;
    EXPECT_EQ(stack.pop(), nullptr);
    EXPECT_EQ(stack.count, 0);
}

// Counts live instances, so a leak or a double release shows as a wrong count.
struct Tracked {
    static int alive;
    Tracked() { ++alive; }
    // Copies have to be counted too. Otherwise the destructor of a copy would lower the number
    // without a matching rise.
    Tracked(const Tracked&) { ++alive; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

TEST(Stack, destroyingAStackReleasesEveryNodeOnce)
{
    {
        Stack<Tracked> stack;
        // The temporary dies at the end of the statement, so after the loop the 100 live instances
        // are those held by the stack.
        for (int i = 0; i < 100; ++i) stack.push(Tracked());
        stack.remove_at(50);
        stack.pop();
        // One removal from the middle and one from the top leave 100 - 2 = 98. The returned values
        // are temporaries that are already gone by this line.
        EXPECT_EQ(Tracked::alive, 98);
    }
    // The inner block has ended and with it the stack. A number above zero means a node was
    // leaked, one below zero that an item was destroyed twice.
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
