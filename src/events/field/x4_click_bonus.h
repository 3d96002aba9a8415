#pragma once

// For a while after a video, every tap on an event's creature gives four times its amber. It runs on a saved timer.
namespace X4ClickBonus {

// Starts it, or starts it over.
void Start();
bool IsRunning();

// In seconds, and as a share of the whole. Both are 0 while it is not running.
double TimeLeft();
float ShareLeft();

} // namespace X4ClickBonus
