/*
 * Shows a region's scenery and animates the passage to another with two pictures laid over each
 * other. StartChangeRegion poses both, tweens the higher region's picture together with the
 * field's objects, and finishes in EndChange. At rest everything is on shown and next is idle;
 * Rest restores that state after each change, animated or not. The planet is read from
 * CurrentField each time it is needed.
 */
#include "field/regions/back_ground_changer_script.h"

#include "engine/render/particles.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "field/items/current_field.h"
#include "game_data/tables/planets_db.h"

REGISTER_COMPONENT(BackGroundChangerScript);

namespace {

// No picture is ever smaller than the display, so the scenery covers it all the way through a change.
constexpr float zoomedIn = 3;
constexpr float zoomOutStart = 5;
// Applies to the field's objects and not to a picture, so it may go below 1.
constexpr float farAway = 0.1f;

// The regions from which the home planet is seen in the sky.
constexpr int skyRegion = 3;
constexpr int rewardSkyRegion = 1;

const PlanetData& PlanetRow() {
    return PlanetsDB::Current().GetPlanetByID(CurrentField::Planet().GetIdPlanet());
}

bool ShowsPlanet(int idRegion) {
    if (idRegion == skyRegion)
        return CurrentField::Planet().PlanetProgressData().ActualRace() != TypeRace::Survivors;
    return idRegion == rewardSkyRegion && PlanetRow().IsEventRewardPlanet && PlanetRow().HavePlanetImageOnBackground;
}

} // namespace

void BackGroundChangerScript::Scenery::Show(int idRegion) const {
    image->SetActive(true);
    image->SetSprite(PlanetsDB::GetRegionBackground(PlanetRow().Id, idRegion));
    planet->SetSprite(PlanetRow().PlanetSprite);
    planet->SetActive(ShowsPlanet(idRegion));
    // Clears the scale and alpha that the last change left on this picture.
    Pose(1, 1);
}

void BackGroundChangerScript::Scenery::Pose(float scale, float alpha) const {
    image->node->SetScale(scale);
    group->alpha = alpha;
}

void BackGroundChangerScript::Fields(Binder& b) {
    b("shownImage", shown.image)("shownGroup", shown.group)("shownPlanet", shown.planet);
    b("nextImage", next.image)("nextGroup", next.group)("nextPlanet", next.planet);
    b("gameObjectsTransform", gameObjectsTransform)("particlesPrefab", particlesPrefab)("easeAnimate", easeAnimate);
}

void BackGroundChangerScript::Init() {
    StartChangeRegion(CurrentField::Region(), false, 0);
}

void BackGroundChangerScript::StartChangeRegion(int newIdRegion, bool withAnim, float timeAnim) {
    // Whoever waits for the end of a change that is cut short must still hear of it.
    changingSequence.Complete();
    RefreshParticles(newIdRegion);
    const int oldIdRegion = CurrentField::Region();
    if (!withAnim)
        return Rest(newIdRegion);
    // An animated change to the same region has nothing to tween but still raises the event. The
    // branch above, without animation, does not raise it, so handlers added then wait for the next
    // animated change.
    if (newIdRegion == oldIdRegion)
        return EndChange(newIdRegion);

    shown.Show(oldIdRegion);
    next.Show(newIdRegion);
    // The higher region's picture is the one that zooms and fades, over the lower one's.
    const bool goesUp = newIdRegion > oldIdRegion;
    // From region 1 to 2, the picture of 2 starts at scale 5 and alpha 0 and settles to 1 and 1,
    // while the objects shrink to 0.1. From 2 to 1, the picture of 2 grows to 3 and fades out over
    // that of 1, and the objects grow to 3.
    const Scenery& higher = goesUp ? next : shown;
    higher.image->node->BringToFront();
    if (goesUp)
        higher.Pose(zoomOutStart, 0);
    changingSequence = Tween::Sequence(this)
                           .Append(Tween::Scale(higher.image->node, goesUp ? 1 : zoomedIn, timeAnim))
                           .Join(Tween::Fade(higher.group, goesUp ? 1 : 0, timeAnim))
                           .Join(Tween::Scale(gameObjectsTransform, goesUp ? farAway : zoomedIn, timeAnim))
                           .Eased(easeAnimate)
                           .OnComplete(this, [this, newIdRegion] { EndChange(newIdRegion); });
}

void BackGroundChangerScript::EndChange(int idRegion) {
    Rest(idRegion);
    // The event is emptied before its handlers run, so one that a handler adds for the next change
    // is kept.
    std::exchange(BackGroundChangedEvent, {}).Raise();
}

void BackGroundChangerScript::Rest(int idRegion) {
    shown.Show(idRegion);
    next.image->SetActive(false);
    next.image->SetSprite({});
    // Undoes the 0.1 or 3 at which the tween left the objects.
    gameObjectsTransform->SetScale(1);
}

void BackGroundChangerScript::RefreshParticles(int idRegion) {
    const PlanetData& planet = PlanetRow();
    if (!particles)
        particles = particlesPrefab.Spawn<Particles>(gameObjectsTransform);
    // The emitter is set up again only for a different planet. A planet without particles skips
    // the exchange, so on return to the previous one the emitter still has the right look.
    if (planet.ParticlesPrefab && std::exchange(lastParticlePlanetId, planet.Id) != planet.Id) {
        particles->SetActive(false);
        particles->sprites = {planet.ParticlesPrefab->Sprite};
        particles->colors = {planet.ParticlesPrefab->Tint};
        particles->drift = planet.ParticlesPrefab->Drift;
    }
    particles->SetActive(idRegion == 0 && planet.ParticlesPrefab);
}
