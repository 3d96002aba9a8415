#pragma once

#include "engine/scene/layout.h"

// Shows each page of the comics once: page 0 when a new player begins, page 1 when the space map first opens. The
// narrator takes over at the end of either.
class ComicsController : public Component {
public:
    static constexpr int introPage = 0;
    static constexpr int spacePage = 1;

    void Fields(Binder& b) override;

    // Null before Init, and once the main screen is gone.
    static Ref<ComicsController> Instance() { return instance; }
    void Init();

    // Does nothing for a page that has been shown, or that does not exist.
    void ShowComicsPage(int page);
    // Lifts the comics over the space map and the narrator.
    void UpdateComicsCanvas();
    bool IsShowing() const { return shownPage; }

    static bool CanShowPage(int page);
    static void SetPageAsShown(int page);

    // Cuts off all sounds, and puts the music back at the player's volume.
    static void PlayMainMusic();

private:
    void OnPageFinished(int page);
    void IntroduceSpace();

    static inline Ref<ComicsController> instance;

    Ref<Canvas> canvas;
    std::vector<Layout> pages;

    Ref<Node> shownPage;
};
