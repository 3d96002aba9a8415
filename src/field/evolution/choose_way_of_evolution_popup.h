#pragma once

#include "game_data/race.h"
#include "ui/popups/base_popup.h"

class Row;

class ButtonWithTextState;
class Image;
class Text;

// One way of evolution: the creature that it begins with, its name, and how many planets have taken it.
class EvolutionWayCard : public Component {
public:
    void Fields(Binder& b) override;

    void SetRace(TypeRace race);
    // Fades in.
    void ShowCreature(int idCreature, TypeRace race);
    void SetChosen(bool value);

private:
    Ref<ButtonWithTextState> chooseButton;
    Ref<Image> raceImage;
    Ref<Text> raceText;
    Ref<Text> countText;
    std::vector<Ref<Node>> highlights;
};

// Lets the player choose between up to three ways of evolution. Yes is possible only once one is chosen.
class ChooseWayOfEvolutionPopup : public BasePopup {
public:
    void Fields(Binder& b) override;

    // With the creature that the merge will make.
    void SetRaces(std::vector<TypeRace> ways, int idCreature);
    void Choose(int idWay);
    // Simple while nothing is chosen.
    TypeRace GetResult() const { return HasChosen() ? races[idOfChoosing] : TypeRace::Simple; }

private:
    void Initializing() override { Choose(-1); }
    void OnCloseWindowComplete() override;

    bool HasChosen() const { return idOfChoosing >= 0 && idOfChoosing < std::ssize(races); }
    void SetSprites();

    std::vector<Ref<EvolutionWayCard>> cards;
    std::vector<Ref<Image>> parentImages;
    Ref<Row> wayRow;
    Ref<Node> okButton;
    Ref<Node> hint;

    std::vector<TypeRace> races;
    int actualIdCreature = 0;
    int idOfChoosing = -1;
};
