/*
 * Finds lists of sound files by key and plays the voice that a tower type's configuration names.
 */
#include "SoundConfig.h"

#include "Record.h"
#include "core/Tower.h"
#include "util/Sound.h"

#include <map>
#include <vector>

namespace hg {

std::span<const char* const> SoundTable::operator[](std::string_view key) const
{
    // Built on the first lookup and kept until the program ends, so the spans given out stay
    // valid.
    static const std::map<std::string_view, std::vector<const char*>> lists{
        {"MonstorDie", {"monster1.wav", "monster2.wav", "monster3.wav"}},
        {"QvdHappy", {"funny18.wav"}},
        {"QvdSad", {"qvdkw.wav"}},
        {"QvdDead", {"qvdshibai.wav"}},
        {"QvdFawei", {"qvdgetready.wav"}},
        {"QvdTouch", {"funny19.wav"}},
        {"QvdBoss", {"qvdgetready.wav"}},
    };
    const auto found = lists.find(key);
    return found != lists.end() ? found->second : std::span<const char* const>{};
}

void PlayBearSound(const std::string& towerType)
{
    // Stops the old voice first, so that two never overlap.
    Util_StopVoice();
    Util_PlaySoundEffect(Tower::ConfigOf(towerType).GetString("Sound"), true);
}

void PlayBearSound()
{
    PlayBearSound(Record::GetInstance().GetUseTower());
}

} // namespace hg
