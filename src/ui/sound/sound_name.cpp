/*
 * Checks a layout's sound name against the existing clips; empty text passes unchecked.
 */
#include "ui/sound/sound_name.h"

#include "engine/audio/audio.h"
#include "engine/core/parse.h"

void Parse(std::string_view text, SoundName& sound) {
    if (!text.empty() && !AudioClip::Exists(text))
        ThrowBadValue(text, "a sound");
    sound.Name = text;
}
