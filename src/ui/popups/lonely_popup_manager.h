#pragma once

#include "ui/popups/base_popup.h"

#include <optional>

class PopupController;

// The queue of popups that must not interrupt the player, such as offers. They open one at a time, each once the screen
// is clear, its condition holds and its delay has passed.
class LonelyPopupManager : public Component {
public:
    void Init(PopupController& controller);

    // Does nothing when a popup of that class is queued or active. The request ends with its owner; either function
    // may be null, and `onStartOpen` gets the popup before it is initialised.
    template <class T>
    void OpenLonelyPopup(const Owner* owner, std::function<bool()> condition, std::function<void(T&)> onStartOpen,
                         float delay) {
        const auto prepare = [onStartOpen](BasePopup& popup) {
            if (onStartOpen)
                onStartOpen(dynamic_cast<T&>(popup));
        };
        Enqueue({typeid(T), delay, std::move(condition), {owner, prepare}});
    }
    template <class T>
    void OpenLonelyPopup(const Owner* owner, std::function<void(T&)> onStartOpen, float delay) {
        OpenLonelyPopup<T>(owner, nullptr, std::move(onStartOpen), delay);
    }
    template <class T>
    void OpenLonelyPopup(float delay) {
        OpenLonelyPopup<T>(this, nullptr, nullptr, delay);
    }

    // Drops every request.
    void Reset();

private:
    struct QueueItem {
        std::type_index PopupClass;
        float Delay;
        std::function<bool()> ConditionForOpening;
        Callback<BasePopup&> OnStartOpenCallback;

        bool IsAbandoned() const { return !OnStartOpenCallback; }
        bool IsEligible() const { return !ConditionForOpening || ConditionForOpening(); }
    };

    void Enqueue(QueueItem item);
    void TryOpenLonelyPopup();
    void OpenOrRequeue();

    Ref<PopupController> popupController;
    std::vector<QueueItem> lonelyPopups;
    // Taken from the queue, and waiting out its delay.
    std::optional<QueueItem> openingPopup;
    Scope waiting;
};
