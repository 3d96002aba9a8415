/*
 * Presents the ways of evolution as cards and keeps the player's pick. SetRaces fills the cards
 * and requests the creatures' pictures, which are set at once and again when loading has finished.
 * Choose marks one card and switches between the hint and the OK button, and GetResult reads that
 * pick. Closing after a pick unloads the creatures of the other ways.
 */
#include "field/evolution/choose_way_of_evolution_popup.h"

#include "engine/core/names.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "engine/ui/text.h"
#include "field/widgets/button_looks.h"
#include "game_data/bundles/resources_manager.h"
#include "game_data/tables/creatures_db.h"
#include "korrimat/localization/localizator.h"
#include "player_data/player_data.h"
#include "player_data/wrappers/player_planets_data_wrapper.h"

REGISTER_COMPONENT(EvolutionWayCard);
REGISTER_POPUP(ChooseWayOfEvolutionPopup, "field/choose_way_of_evolution");

namespace {

constexpr float fadeInSeconds = 0.3f;
constexpr float twoWaysGap = 14;
constexpr float threeWaysGap = 20;
constexpr int creaturesBeforeFirstFork = 12;

// Every race descends from Simple, which counts as a way only where it was kept at the first fork.
bool HasTakenWay(const PlanetProgressDataWrapper& planet, TypeRace way) {
    std::vector<TypeRace> chain;
    RaceTree::SetAllActiveRacesOnPlanet(planet.ActualRace(), chain);
    const auto passes = [&](TypeRace race) { return std::ranges::count(chain, race) > 0; };
    if (way != TypeRace::Simple)
        return passes(way);
    // A Simple planet with 12 opened creatures has not passed the first fork yet and does not
    // count; with 13 it does.
    return !passes(TypeRace::Hybrids) && !passes(TypeRace::Supers) &&
           planet.GetNumberOpenedCreatures() > creaturesBeforeFirstFork;
}

int CountPlanetsOn(TypeRace way) {
    const auto hasTaken = [way](PlanetItemWrapper* planet) { return HasTakenWay(planet->PlanetProgressData(), way); };
    return static_cast<int>(std::ranges::count_if(PlayerData::DataPlanets().GetMainPlanets(), hasTaken));
}

std::string NameKeyOf(TypeRace race) {
    std::string key = EnumName(race);
    // The unsigned parameter matters, because tolower is undefined for negative char values other
    // than EOF.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return key;
}

} // namespace

void EvolutionWayCard::Fields(Binder& b) {
    b("chooseButton", chooseButton)("raceImage", raceImage)("raceText", raceText)("countText", countText);
    b("highlights", highlights);
}

void EvolutionWayCard::SetRace(TypeRace race) {
    raceText->SetKey(NameKeyOf(race));
    const int count = CountPlanetsOn(race);
    countText->SetActive(count > 0);
    countText->SetText(Format(Localizator::Translate("ChooseWayOfEvolutionPopup.ChooseCountText"), count));
}

void EvolutionWayCard::ShowCreature(int idCreature, TypeRace race) {
    raceImage->SetSprite(CreaturesDB::GetSpriteOfCreature(idCreature, race));
    raceImage->SetAlpha(0);
    // SetSprites can call this again while the first fade still runs, and two fades must not work
    // on one alpha.
    Tween::KillAll(raceImage);
    Tween::Fade(raceImage, 1, fadeInSeconds);
}

void EvolutionWayCard::SetChosen(bool value) {
    chooseButton->SetActive(value);
    for (Node* highlight : highlights)
        highlight->SetActive(value);
}

void ChooseWayOfEvolutionPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b("cards", cards)("parentImages", parentImages)("wayRow", wayRow)("okButton", okButton)("hint", hint);
    b.Action("Choose", this, &ChooseWayOfEvolutionPopup::Choose);
}

void ChooseWayOfEvolutionPopup::SetRaces(std::vector<TypeRace> ways, int idCreature) {
    // Copied before ways is padded with None further down, since the size of races decides how
    // many cards show and which picks are valid.
    races = ways;
    actualIdCreature = idCreature;
    const TypeRace actualRace = PlayerData::DataPlanets().GetCurrentPlanet()->PlanetProgressData().ActualRace();
    // The parents are one step below the new creature and still of the old race, since the way is
    // stored only after Yes.
    for (Image* image : parentImages)
        image->SetSprite(CreaturesDB::GetSpriteOfCreature(idCreature - 1, actualRace));
    // Three ways stand a little further apart than two.
    wayRow->SetGap(races.size() > 2 ? threeWaysGap : twoWaysGap);
    for (size_t way = 0; way < cards.size(); ++way) {
        cards[way]->SetActive(way < races.size());
        if (way < races.size())
            cards[way]->SetRace(races[way]);
    }

    SetSprites();
    // With three cards, two ways become three entries, the last of them None, so that at(2) below
    // does not throw. Fewer than three cards would make it throw.
    ways.resize(cards.size(), TypeRace::None);
    ResourcesManager::LoadChooseCreatures(ways.at(0), ways.at(1), ways.at(2));
    ResourcesManager::ChooseCreaturesResourcesLoadedEvent.Once(this, &ChooseWayOfEvolutionPopup::SetSprites);
}

void ChooseWayOfEvolutionPopup::SetSprites() {
    for (size_t way = 0; way < races.size(); ++way)
        cards.at(way)->ShowCreature(actualIdCreature, races[way]);
}

void ChooseWayOfEvolutionPopup::Choose(int idWay) {
    // The way that was confirmed is the one whose pictures must stay.
    if (IsClosing())
        return;
    // The initial -1 matches no card, so nothing is highlighted, the OK button is hidden and the
    // hint shows.
    idOfChoosing = idWay;
    for (int way = 0; way < std::ssize(cards); ++way)
        cards[way]->SetChosen(way == idWay);
    okButton->SetActive(HasChosen());
    hint->SetActive(!HasChosen());
}

void ChooseWayOfEvolutionPopup::OnCloseWindowComplete() {
    for (const TypeRace race : races) {
        // Without a pick nothing is unloaded. With the second of three ways picked, the first and
        // the third go.
        if (HasChosen() && race != GetResult())
            ResourcesManager::UnloadCreatures(race);
    }
    BasePopup::OnCloseWindowComplete();
}
