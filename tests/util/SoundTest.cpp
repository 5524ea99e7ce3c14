/*
 * Puts a recorder in place of the audio service and compares the whole list of what it heard, so a
 * sound too many fails a test as surely as a missing one. The sound settings live in the record,
 * which the base fixture sets up afresh.
 */
#include "util/Sound.h"

#include "LangBridge.h"
#include "playtest/PhoneHost.h"
#include "support/RecordFixture.h"

namespace hg {
namespace {

using testing::ElementsAre;

struct Ear final : Audio {
    std::vector<std::string> heard;

    void PlayMusic(const std::string& path, bool) override { heard.push_back("music " + path); }
    void StopMusic() override { heard.emplace_back("silence"); }
    int PlayEffect(const std::string& path) override
    {
        heard.push_back(path.substr(path.rfind('/') + 1));
        // The id is the length of the list after the entry, so StopEffect finds the name at id -
        // 1. The first id is 1.
        return static_cast<int>(heard.size());
    }
    void StopEffect(int id) override { heard.push_back("stop " + heard.at(id - 1)); }
};

struct Sounds : RecordFixture {
    // The base constructor has just replaced all the services, so the ear can only be put in
    // afterwards.
    Sounds() { GetServices().audio = &ear; }

    Ear ear;
};

TEST_F(Sounds, MusicIsNotRestartedAndReturnsAsTheMenuTune)
{
    Util_PlayMusic("fight.wav");
    Util_PlayMusic("fight.wav");
    SetEnableMusic(true);
    SetEnableMusic(false);
    Util_PlayMusic("fight.wav");
    // Switching music back on starts pwg.wav, not the fight.wav asked for while it was off.
    SetEnableMusic(true);
    EXPECT_THAT(ear.heard, ElementsAre("music res/sound/win32/fight.wav", "silence", "music res/sound/win32/pwg.wav"));
}

TEST_F(Sounds, AChannelAndTheVoiceSlotCutOnlyTheirOwn)
{
    Util_PlaySoundEffect("voice", true);
    Util_PlayChannelSoundEffect("one.wav", ESound::Story);
    Util_PlayChannelSoundEffect("", ESound::Story);
    Util_PlayChannelSoundEffect("two.wav", ESound::Story);
    // The voice has outlasted the changes on the Story channel, and stopping it leaves two.wav
    // alone.
    Util_StopVoice();
    SetEnableSoundEffect(false);
    Util_PlayChannelSoundEffect("three.wav", ESound::Story);
    EXPECT_THAT(ear.heard, ElementsAre("voice.wav", "one.wav", "stop one.wav", "two.wav", "stop voice.wav"));
}

TEST_F(Sounds, APhoneHasItsOwnFilesAndItsOwnSetting)
{
    const auto phone = std::make_shared<PhoneHost>();
    Host::Use(phone);
    // The name is cut at its first dot, not its last.
    EXPECT_EQ(Util_GetPlatformSoundPath("a.b.wav"), "res/sound/android/a.ogg");

    // A reply that is not ok leaves the settings as they were; a good one sets both music and
    // effects.
    phone->SetReply("isMusicEnabled", {.ok = false, .value = false});
    EXPECT_TRUE(LangBridge_SetSoundOpt());
    EXPECT_TRUE(record.GetEnableMusic());
    phone->SetReply("isMusicEnabled", {.ok = true, .value = false});
    EXPECT_FALSE(LangBridge_SetSoundOpt());
    EXPECT_FALSE(record.GetEnableMusic() || record.GetEnableSoundEffect());
}

} // namespace
} // namespace hg
