#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

class Arranger;
class Canvas;
class Graphic;
class Group;
class HitArea;

// A place in the scene's tree. It owns its children and components; everything else holds a Ref to it.
//
// Each node is also a rectangle, anchored in its parent's. Under a canvas the units are canvas units; elsewhere they
// are world units, and the rectangle is usually empty. In both, y is up.
class Node final : public Owner {
public:
    // Without a parent, a node belongs to the current screen.
    static Ref<Node> Create(std::string name, Node* parent = nullptr);
    // A copy of this subtree, with the fields that its components list; references within it follow the copy.
    Ref<Node> Copy(Node* parent) const;
    // Deactivates the node and takes it out of the tree at once. Refs to it hold until the end of the frame.
    void Destroy();
    bool IsDoomed() const { return doomed; }
    void KeepAcrossScreens();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::string Path() const;

    void SetActive(bool value);
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }

    // The tree. Later children are drawn over earlier ones. A new parent keeps the node's local values, or its place.
    enum class Keep { Local, World };
    Ref<Node> Parent() const;
    void SetParent(Node* newParent, Keep keep = Keep::Local);
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index).get(); }
    void DestroyChildren();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    bool IsWithin(const Node* ancestor) const;
    // The first descendant of that name, in tree order.
    Ref<Node> Find(std::string_view childName) const;

    // Components, by class or by interface. Searches include this node, go in tree order and pass inactive nodes too.
    template <class T>
    Ref<T> Add() {
        Component& component = Attach([] { return std::unique_ptr<Component>(new T); });
        component.Sync();
        return static_cast<T*>(&component);
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = component->removed ? nullptr : dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        Collect(all, false);
        return all;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t index = 0; !found && index < children.size(); ++index)
            found = children[index]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        Collect(all, true);
        return all;
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    // Where the pivot is, measured from the parent's pivot. In the world, a smaller z is in front.
    Vec2 Position() const { return AnchorPoint() + offset; }
    void SetPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    void SetPosition(Vec3 position);
    float Z() const { return z; }
    void SetZ(float value) { z = value; }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    float Rotation() const { return rotation; } // Degrees, anticlockwise.
    void SetRotation(float degrees) { Change(rotation, degrees); }
    // A second scale, about the rectangle's centre, so that a button's answer to a press disturbs no tween.
    void SetPressScale(float value) { Change(pressScale, value); }

    // In world units; under an overlay canvas, in screen pixels.
    const Affine& ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse()(point); }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // In screen pixels, y up, whichever space the node is in: the way to go from one space to another.
    Affine ToScreen() const;
    Vec2 ScreenPosition() const { return ToScreen().origin; }
    void SetScreenPosition(Vec2 pixel);
    Rect ScreenRect() const { return ToScreen().Bounds(LocalRect()); }

    // The rectangle. Anchors and pivot are fractions; the size is the span between the anchors plus the size delta.
    Rect LocalRect() const { return {-Size() * pivot, Size() * (1.0f - pivot)}; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSide(0, width); }
    void SetHeight(float height) { SetSide(1, height); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value) { Change(offset, value); }
    Rect Anchors() const { return anchors; }
    void SetAnchors(Rect value);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // Keeps this far from the anchors, on the axes where they stretch.
    void SetMargins(Insets margins);

    // Texts, images, rows and grids take the size of their content on each axis that nobody has given a size.
    bool HasOwnSize(int axis) const { return sized[axis] || imposed[axis] || anchors.min[axis] != anchors.max[axis]; }
    void FitTo(Vec2 contentSize);
    void SetSide(int axis, float length);
    // For a row, column or grid: sizes a child on an axis, unless the child was given a size of its own there.
    void ImposeSide(int axis, float length);
    // Asks for this node's arranger to run again, before the next draw or at the next Scene::Arrange.
    void InvalidateArrangement();

    // How a row, column or grid treats this child: its share of the spare room, or left where it is.
    float grow = 0;
    bool floats = false;

    // The components that drawing and touching ask for on every node, which enter and leave these slots themselves.
    struct Parts {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Group* group = nullptr;
        HitArea* hitArea = nullptr;
        Arranger* arranger = nullptr;
        Component* mask = nullptr;
    };
    Parts parts;

    // For code that leaves the tree alone while it walks.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children; }

    ~Node() override;

private:
    friend class Binder;
    friend class Layout;
    friend class Scene;

    Node() = default;

    // A child that stays inactive in the tree, so that no hook runs, until RefreshActivity is called.
    Node& AddDormantChild(std::string childName);
    Node& CopyDormant(Node& newParent, std::vector<std::pair<Owner*, Owner*>>& copies) const;
    Component& Attach(Component::Factory factory);
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void ListComponents(std::vector<Component*>& list) const;
    void SpreadActivity(std::vector<Component*>& affected);

    Vec2 AnchorPoint() const;
    void Moved();
    void Resized();

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Moved();
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& all, bool deep) const {
        for (const auto& component : components) {
            if (T* found = component->removed ? nullptr : dynamic_cast<T*>(component.get()))
                all.push_back(found);
        }
        for (size_t index = 0; deep && index < children.size(); ++index)
            children[index]->Collect(all, true);
    }

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool active = true;
    bool activeInTree = false;
    bool doomed = false;
    bool awaitsArranging = false;

    Rect anchors{Vec2(0.5f), Vec2(0.5f)};
    Vec2 pivot{0.5f};
    Vec2 offset{0};
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    float z = 0;
    float rotation = 0;
    float pressScale = 1;
    std::array<bool, 2> sized{};
    std::array<bool, 2> imposed{};

    mutable Affine toWorld;
    mutable bool moved = true;
};

// A component that sizes its node to its content, or places its children. A node has at most one.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    explicit Arranger(Node& node);
    ~Arranger() { slot = nullptr; }

private:
    Arranger*& slot;
};
