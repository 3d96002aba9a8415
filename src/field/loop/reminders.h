#pragma once

class Sprite;

// The notifications that call an absent player back: a full money box, a returned rocket, recharged bubbles, and the
// running event.
namespace Reminders {

void Schedule(const Sprite& icon);

} // namespace Reminders
