/*
 * Checks that the pool hands hidden copies out again before it grows.
 */
#include "game_data/go_stack.h"

#include "engine/engine.h"

#include <gtest/gtest.h>

TEST(GOStack, ReusesHiddenCopiesAndGrowsWhenAllAreShown) {
    const Ref<Node> original = Node::Create("Bubble");
    original->Add<Component>();
    const Ref<Node> parent = Node::Create("Bubbles");
    GOStack<Component> pool;
    pool.Init(original, parent, 2);

    const Ref<Component> first = pool.Get();
    for (int shown = 0; shown < 3; ++shown)
        pool.Get()->SetActive(true);
    // The first Get left its copy hidden, so the loop starts with that one and needs three
    // children, not four.
    EXPECT_EQ(parent->ChildCount(), 3);
    pool.Reset();
    EXPECT_EQ(pool.Get().Get(), first.Get());
    Engine::Shutdown();
}
