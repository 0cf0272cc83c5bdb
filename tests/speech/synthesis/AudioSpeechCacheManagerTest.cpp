/*
 * Exercises the cache of spoken replies through its public calls: which entry gives way when it is
 * full, how long an unused entry lasts, and which request fields make up the key.
 */
#include "speech/synthesis/AudioSpeechCacheManager.h"

#include "speech/synthesis/SpeechRequest.h"
#include "support/EngineTest.h"

namespace Velquor {
namespace {

class AudioSpeechCacheManagerTest : public EngineTest {
protected:
    Ref<AudioSpeechCacheManager> cache = Object::Create("Cache")->Add<AudioSpeechCacheManager>();
};

TEST_F(AudioSpeechCacheManagerTest, DropsTheLineThatWasUsedLongestAgo) {
    for (int line = 0; line < 20; ++line) cache->StoreAudio(std::to_string(line), TextToSpeechResponse());
    RunFrames();
    // Reading "0" renews it, and storing "5" again replaces its reply without taking a new place.
    // That leaves "1" as the oldest entry, but nothing has to go yet.
    cache->GetAudio("0");
    cache->StoreAudio("5", TextToSpeechResponse{.sample_rate = 5});
    EXPECT_TRUE(cache->HasAudio("1"));

    cache->StoreAudio("new", TextToSpeechResponse());
    EXPECT_FALSE(cache->HasAudio("1"));
    EXPECT_TRUE(cache->HasAudio("0") && cache->HasAudio("2"));
    EXPECT_EQ(cache->GetAudio("5")->sample_rate, 5);
}

TEST_F(AudioSpeechCacheManagerTest, ForgetsALineTenMinutesAfterItsLastUse) {
    cache->StoreAudio("read", TextToSpeechResponse());
    cache->StoreAudio("unread", TextToSpeechResponse());
    RunFor(9 * 60);
    cache->GetAudio("read");
    // By now "read" has been idle for 2 minutes and "unread" for 11.
    RunFor(2 * 60);
    EXPECT_TRUE(cache->HasAudio("read"));
    EXPECT_FALSE(cache->HasAudio("unread"));
}

TEST_F(AudioSpeechCacheManagerTest, TheKeyHoldsWhatChangesTheReply) {
    // Pitch and extraRateModifier are given but stay out of the key, so requests that differ only
    // in these share one entry.
    EXPECT_EQ(AudioSpeechCacheManager::GetKey({.text = "Hola",
                                               .pitch = 2,
                                               .rate = 0.9f,
                                               .extraPausesMs = 50,
                                               .extraRateModifier = 0.85f,
                                               .languageCode = "es",
                                               .voiceId = "Amber"}),
              "Hola_es_Amber_0.9_50");
}

}  // namespace
}  // namespace Velquor
