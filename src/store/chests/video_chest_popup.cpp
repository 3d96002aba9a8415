/*
 * Plays the video for a chest popup and passes a full viewing on to OnWatched. The flags isPlaying
 * and isWatched guard the way: the first holds the popup open during the video, the second stops a
 * further one from paying again.
 */
#include "store/chests/video_chest_popup.h"

#include "engine/core/random.h"
#include "engine/scene/binder.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "store/ads/rewarded_video.h"

void VideoChestPopup::Fields(Binder& b) {
    BasePopup::Fields(b);
    b.Action("ShowVA", this, &VideoChestPopup::ShowVA);
    b("mainRewardsTexts", mainRewardsTexts)("rewardImages", rewardImages)("chestTransfrorm", chestTransfrorm);
}

void VideoChestPopup::OnStart() {
    Highlight(rewardImages, chestTransfrorm);
}

void VideoChestPopup::ShowVA() {
    if (IsClosing() || isPlaying || isWatched)
        return;
    const auto pay = [this] {
        // Cleared before OnWatched, which may call Close, and Close is refused while this is set.
        isPlaying = false;
        isWatched = true;
        OnWatched();
    };
    // A video that fails clears isPlaying but leaves isWatched alone, so the player can try again.
    isPlaying = RewardedVideo::Play(typeAdWarning, {this, pay}, {this, [this] { isPlaying = false; }});
}

void VideoChestPopup::Close() {
    if (!isPlaying)
        BasePopup::Close();
}

void VideoChestPopup::Describe(Prize prize, std::string text, Sprite picture) {
    const auto place = static_cast<size_t>(prize);
    mainRewardsTexts.at(place)->SetText(std::move(text));
    if (picture)
        rewardImages.at(place)->SetSprite(std::move(picture));
}

std::string VideoChestPopup::RangeText(std::string_view from, std::string_view to) {
    return Format("{0} - {1}", from, to);
}

int VideoChestPopup::DrawDiamonds() {
    return Random().Int(fewestDiamonds, mostDiamonds + 1);
}

Tween VideoChestPopup::Highlight(const std::vector<Ref<Image>>& pictures, Ref<Node> chest) {
    constexpr float swellSeconds = 0.4f;
    constexpr float rattleDegrees = 12;
    const Tween round = Tween::Sequence(this).Loops(Tween::forever);
    for (const Ref<Image>& picture : pictures) {
        // Two yoyo loops swell a picture for 0.4 seconds and shrink it for 0.4. Three pictures
        // thus make a round of 2.4 seconds.
        round.Append(Tween::Scale(picture->node, 1.2f, swellSeconds).Eased(Ease::InOutSine).Loops(2, Loop::Yoyo));
        if (chest)
            round.Join(Tween::PunchRotation(chest, rattleDegrees, swellSeconds));
    }
    return round;
}
