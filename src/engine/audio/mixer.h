#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

// The sound device. Only a real window opens it, and until then nothing is even loaded.
class Mixer {
public:
    // How one sound is played. The game may change it at any time, while the device's thread reads it.
    struct Controls {
        std::atomic<float> volume = 1;
        std::atomic<float> pitch = 1;
        std::atomic<bool> looping = false;
        std::atomic<bool> stopped = false;
    };

    // Where there is no sound device, the game plays on in silence.
    static void Open();
    static void Close();

    static void Play(const std::filesystem::path& wav, std::shared_ptr<const Controls> controls);
};
