#pragma once

#include "engine/scene/node.h"

// The tree of all nodes, and the running of their components' hooks.
class Scene {
public:
    // The parents of the current screen's nodes, and of those that outlive screens.
    static Node& ScreenRoot();
    static Node& LastingRoot();

    // The first component of a class anywhere in the scene. It is a search: keep what it finds.
    template <class T>
    static Ref<T> Find() {
        const Ref<T> found = ScreenRoot().GetInChildren<T>();
        return found ? found : LastingRoot().GetInChildren<T>();
    }

    // Brings the sizes and places in all rows, columns, grids and texts up to date, also on inactive nodes. It happens
    // before each draw; call it to read the results sooner.
    static void Arrange();

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class Screens;

    static void Enlist(Component& component);
    static void StartComponents();
    static void Run(FrameHook hook);
    static void QueueArranging(Node& node);

    static void SendFocus(bool hasFocus);
    static void SendPause(bool paused);
    static void SendQuit();
    static void Broadcast(const std::function<void(Component&)>& send);

    static void Doom(std::unique_ptr<Node> node);
    static void Doom(Component& component);
    static void DestroyDoomed();
    static void Clear();

    static Node* MakeRoot();
};
