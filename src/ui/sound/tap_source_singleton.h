#pragma once

// The click of buttons, on a source of its own so that it never cuts another sound off.
namespace TapSourceSingleton {

// From now on every button clicks when it is pressed.
void Init();
// Clicks at most once a frame, however many components answer one press.
void PlayTap();
// Buttons are silent again until the next Init, as in a new process.
void Reset();

} // namespace TapSourceSingleton
