/*
 * Moves nodes along the curves of a clip from a shared table. OnBound fetches the table's Library
 * and checks every clip in it, Play looks up the nodes of one clip, and OnUpdate advances the time
 * and has Pose apply each track. The targets run parallel to the clip's tracks, so the two are set
 * and dropped together.
 */
#include "engine/tween/clip_player.h"

#include "engine/assets/table.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/tween/ease.h"

REGISTER_COMPONENT(ClipPlayer);

struct ClipPlayer::Track {
    enum class Property { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

    std::string node;
    Property property = Property::X;
    Curve keys;

    void Fields(Archive& a) { a("Node", node)("Property", property)("Keys", keys); }

    void Apply(Node& target, float time) const {
        const float value = keys(time);
        switch (property) {
        case Property::X: return target.SetAnchoredPosition({value, target.AnchoredPosition().y});
        case Property::Y: return target.SetAnchoredPosition({target.AnchoredPosition().x, value});
        case Property::Scale: return target.SetScale(value);
        case Property::ScaleX: return target.SetScale({value, target.Scale().y});
        case Property::ScaleY: return target.SetScale({target.Scale().x, value});
        case Property::Rotation: return target.SetRotation(value);
        // A group takes precedence over the node's own graphic; with neither, the track has no
        // effect.
        case Property::Alpha:
            if (target.parts.group)
                target.parts.group->alpha = value;
            else if (target.parts.graphic)
                target.parts.graphic->SetAlpha(value);
        }
    }
};

struct ClipPlayer::Library {
    using Clips = std::map<std::string, std::vector<Track>>;

    // Read once, however many players share it.
    static const Library& Of(const std::string& table) {
        // Entries are never removed, and a map does not move them when others are added, so
        // players can keep plain pointers to a library and its clips.
        static std::map<std::string, Library> libraries;
        if (!libraries.contains(table))
            libraries.emplace(table, Library{*Table::Load<Clips>(table)});
        return libraries.at(table);
    }

    Clips clips;
};

void ClipPlayer::Fields(Binder& b) {
    b("clips", tableName)("loop", idleClip);
}

void ClipPlayer::OnBound() {
    library = &Library::Of(tableName);
    if (!idleClip.empty() && !library->clips.contains(idleClip))
        ThrowBadValue(idleClip, "a clip");
    // Clips that may never be played are checked too, so a wrong node name shows up on binding and
    // not in the middle of a game.
    for (const auto& [name, tracks] : library->clips) {
        for (const Track& track : tracks) {
            if (!TargetOf(track))
                ThrowBadValue(track.node, "a node that a clip can move");
        }
    }
}

// A clip that was under way when the player was disabled goes on instead. The idle clip does not
// return by itself when another ends; that takes a call to Loop or the next enabling.
void ClipPlayer::OnEnable() {
    if (!idleClip.empty() && !IsPlaying())
        Loop(idleClip);
}

void ClipPlayer::Play(std::string_view name, Callback<> onFinished) {
    // This comes before the name is checked, so an unknown name also ends the clip that was
    // playing.
    Stop();
    if (!library || !library->clips.contains(std::string(name)))
        return Log::Fault("{} has no clip \"{}\"", node->Path(), name);
    clip = &library->clips.at(std::string(name));
    finished = std::move(onFinished);
    time = length = 0;
    for (const Track& track : *clip) {
        targets.push_back(TargetOf(track));
        // Times rise within a curve, so its last key is its latest.
        length = std::max(length, track.keys.keys.back().x);
    }
    Pose();
}

void ClipPlayer::Loop(std::string_view name) {
    Play(name);
    // A clip of no length plays just once, as OnUpdate could not take a remainder by zero.
    looping = length > 0;
}

void ClipPlayer::Stop() {
    clip = nullptr;
    targets.clear();
    looping = false;
    finished = nullptr;
}

void ClipPlayer::OnUpdate() {
    if (!clip)
        return;
    time += Time::Delta() * speed;
    // With a length of 0.6, a time of 0.65 wraps to 0.05, so a loop never reaches the end below.
    // Without a loop the time may run past it, where curves are level.
    time = looping ? std::fmod(time, length) : time;
    Pose();
    if (time >= length) {
        // Stop clears the callback, hence the copy. It is called last so that it can start another
        // clip, which a later Stop would end.
        const Callback<> callback = finished;
        Stop();
        callback();
    }
}

Ref<Node> ClipPlayer::TargetOf(const Track& track) const {
    return track.node.empty() ? Ref<Node>(node) : node->Find(track.node);
}

void ClipPlayer::Pose() {
    for (size_t index = 0; index < targets.size(); ++index) {
        // The nodes were looked up when the clip began; a reference that is empty by now is passed
        // over while the other tracks go on.
        if (targets[index])
            (*clip)[index].Apply(*targets[index], time);
    }
}
