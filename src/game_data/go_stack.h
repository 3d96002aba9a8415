#pragma once

#include "engine/scene/node.h"

// A pool of copies of one node, each with a T. A copy is free for as long as its node is inactive.
template <class T>
class GOStack {
public:
    void Init(Node* templateNode, Node* parentNode, int size) {
        original = templateNode;
        parent = parentNode;
        for (int index = 0; index < size; ++index)
            Make();
    }

    // The first free copy, or a new one. It is still inactive: the caller shows it.
    Ref<T> Get() {
        const auto free = std::ranges::find_if(objects, [](const Ref<T>& object) { return !object->node->IsActive(); });
        return free != objects.end() ? *free : Make();
    }

    // Frees them all.
    void Reset() {
        for (const Ref<T>& object : objects)
            object->SetActive(false);
    }

private:
    Ref<T> Make() {
        const Ref<Node> copy = original->Copy(parent);
        copy->SetActive(false);
        return objects.emplace_back(copy->Get<T>());
    }

    Ref<Node> original;
    Ref<Node> parent;
    std::vector<Ref<T>> objects;
};
