#pragma once

#include "ui/popups/lonely_popup_manager.h"
#include "ui/popups/popup_controller.h"

// The way to every popup:
//
//     PopupSystem::Instance().OpenPopup<QuitPopup>()->YesEvent.Add(this, Engine::Quit);
namespace PopupSystem {

// Makes the popup layer, which outlives screens, unless it is there already.
void Init();
PopupController& Instance();

} // namespace PopupSystem
