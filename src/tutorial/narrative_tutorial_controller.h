#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/callback.h"
#include "engine/scene/node.h"

class Image;
class Text;

// The moments that the narrator explains. The numbers index the flags in saves.
enum class NarrativeStep {
    GameStart = 0,
    FirstMerge = 1,
    NewEpoch = 2,
    BranchChoice = 3,
    SpaceOpened = 4,
    PlanetPurchase = 5,
    MissionLaunch = 6,
    LastCreature = 7,
    ChestTutorial = 9,
    RouletteInGame = 10,
};

// The old heron who keeps the fen's lantern. He rises from the bottom of the screen to explain a moment of the game,
// once for each player, and leaves at a tap.
class NarrativeTutorialController : public Component {
public:
    // For how long a message cannot be dismissed.
    static constexpr float readingTime = 1.8f;

    void Fields(Binder& b) override;
    void OnBound() override;

    // Null before the tutorial controller's Init, and once the main screen is gone.
    static Ref<NarrativeTutorialController> Instance() { return instance; }
    void Init() { instance = this; }

    // The message shows at once, and `callback` runs with it; `finishCallback` runs after the delay. For a step that
    // has been seen, nothing happens at all.
    void ShowStep(NarrativeStep step, Callback<> callback = nullptr, Callback<> finishCallback = nullptr,
                  float delay = readingTime);
    // The same over a dimmed screen, with the wheel's button lifted out of the dark. Shown or not, the button
    // counts as revealed afterwards.
    void ShowRouletteMessage(NarrativeStep step, Callback<> callback = nullptr, Callback<> finishCallback = nullptr,
                             float delay = readingTime);

    bool IsActive() const { return isActive; }
    // The feet of something on the field whose touched area lies so around them, raised until all of it is above his
    // words while he speaks aside, low over the field, so that what he asks the player to tap is in view; the same
    // feet at any other time.
    static Vec2 ClearOfWords(Vec2 feet, const Rect& body);
    void OnClick();

private:
    static bool IsDue(NarrativeStep step);
    void Speak(NarrativeStep step, std::string textKey, Callback<> finishCallback, float delay);
    void Enter();
    // Where he stands: over the middle of the screen, which a tap anywhere dismisses, or aside, low over the menu with
    // the field free, when his words send the player there.
    void Place(NarrativeStep step);
    void KeepClearOfHomeName();
    Rect WordsOnScreen();
    void Leave();
    const Sprite& FaceFor(NarrativeStep step) const;
    void SetWheelInSpotlight(bool value);
    void WatchForEndOfWheelIntroduction();

    static inline Ref<NarrativeTutorialController> instance;

    Ref<Canvas> tutorialCanvas;
    Ref<Node> tutorialContainer;
    Ref<Image> character;
    Ref<Node> bubbleTransform;
    Ref<Text> messageText;
    Ref<Node> tapPrompt;
    Ref<Node> tutorialFinger; // The hand keeps out of sight while he speaks.
    Ref<Image> fadeImage;
    Ref<Node> backdrop;   // Catches a tap anywhere, and shades the screen's lower part.
    Ref<Node> stage;      // He and his words.
    Ref<Node> asideShade; // Shades the menu alone.
    float asideDrop = 0;  // How far the stage sinks aside.
    Vec2 asidePromptAt{}; // Where the prompt shows aside, on the stage.
    Vec2 stageHome{};
    Vec2 promptHome{};
    Rect asideWords{}; // Where his words stand aside, in window pixels; empty when he is not aside.
    Sprite calm;
    Sprite happy;
    Sprite surprised;

    bool isActive = false;
    bool shown = false; // The message may be dismissed.
    bool isWheelInSpotlight = false;
    Scope message;
    Scope wheelIntroduction;
};
