#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"

// Plays small keyframed animations on the nodes below its own, one at a time and while it is enabled. They come from a
// table, in which each clip is a list of tracks, and lasts until the last key of any:
//
//     {"jump": [{"Node": "Gem", "Property": "Y", "Keys": "0 0, 0.3 1.2, 0.6 0"}, ...]}
//
// Keys are seconds and values. The properties are X, Y, Scale, ScaleX, ScaleY, Rotation and Alpha (of the node's
// group, or else of what it draws). A track without a node moves the player's own.
class ClipPlayer : public Component {
public:
    void Fields(Binder& b) override;

    // Each takes the clip's first pose at once. A clip that is stopped or replaced does not call back, and a name that
    // the table lacks is a fault.
    void Play(std::string_view name, Callback<> onFinished = nullptr);
    void Loop(std::string_view name);
    void Stop();
    bool IsPlaying() const { return clip; }

    float speed = 1;

private:
    struct Track;
    struct Library;

    void OnBound() override;
    void OnEnable() override;
    void OnUpdate() override;

    Ref<Node> TargetOf(const Track& track) const;
    void Pose();

    std::string tableName;
    std::string idleClip;
    const Library* library = nullptr;

    const std::vector<Track>* clip = nullptr;
    std::vector<Ref<Node>> targets;
    float time = 0;
    float length = 0;
    bool looping = false;
    Callback<> finished;
};
