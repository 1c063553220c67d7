/*
 * Checks the readers that take length, channels, rate and codec from the bytes of WAV and Ogg
 * files. The input is built in memory: WAV files come from MakeWav and are then edited, while Ogg
 * files are joined from pages made here around Vorbis or Opus headers. Both readers return an
 * empty result and fill `error` when they refuse a file. Files that were cut off are still read,
 * with the length of what is left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "engine/sound/AudioFormat.h"
#include "support/SoundFiles.h"

using engine::AudioFileInfo;
using engine::ReadOggInfo;
using engine::ReadWavInfo;
using testing_support::MakeWav;

namespace {

// Appends the lowest `bytes` bytes of `value`, least significant first, as both formats store
// their numbers: 312 in two bytes gives 0x38, 0x01.
void Put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One Ogg page holding `body` (CRC left at zero: the reader does not check it).
std::string Page(std::int64_t granule, std::uint32_t serial, const std::string& body, std::uint8_t type = 0) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back(static_cast<char>(type));
    // A granule of -1 becomes eight 0xFF bytes here, the Ogg mark for a page on which no packet
    // ends.
    Put(page, static_cast<std::uint64_t>(granule), 8);
    Put(page, serial, 4);
    Put(page, 0, 4);
    Put(page, 0, 4);
    std::string table;
    std::size_t left = body.size();
    // Splits the body length into lacing values, where one below 255 ends the packet. 300 bytes
    // give 255 and 45; 255 bytes give 255 and 0; an empty body gives a single 0, which is why the
    // loop runs at least once.
    do {
        const std::size_t lace = left >= 255 ? 255 : left;
        table.push_back(static_cast<char>(lace));
        left -= lace;
    } while (left > 0 || table.back() == static_cast<char>(255));
    // The entry count is one byte, so a body can have at most 65024 bytes: 254 full entries and
    // one of 254.
    page.push_back(static_cast<char>(table.size()));
    return page + table + body;
}

std::string VorbisId(int channels, std::uint32_t rate) {
    std::string id = "\x01vorbis";
    Put(id, 0, 4);
    id.push_back(static_cast<char>(channels));
    Put(id, rate, 4);
    // Zeros for the bit rates, block sizes and framing byte bring the packet to the 30 bytes of a
    // Vorbis identification header.
    id.append(14, '\0');
    return id;
}

// Makes the 19 bytes of an Opus header. `preSkip` is the number of samples at the start that do
// not count as sound.
std::string OpusHead(int channels, std::uint32_t preSkip) {
    std::string head = "OpusHead";
    head.push_back('\x01');
    head.push_back(static_cast<char>(channels));
    Put(head, preSkip, 2);
    Put(head, 48000, 4);
    head.append(3, '\0');
    return head;
}

TEST(AudioFormatTest, WavLengthIsFramesOverTheRate) {
    std::string error;
    auto mono = ReadWavInfo(MakeWav(22050, 1, 16, 11025), error);
    ASSERT_TRUE(mono) << error;
    EXPECT_DOUBLE_EQ(mono->length, 0.5);
    EXPECT_EQ(mono->channels, 1);
    EXPECT_EQ(mono->sampleRate, 22050);
    // With 8-bit stereo a frame is two bytes, so the 12000 frames are told apart from 24000
    // samples: 12000 / 8000 = 1.5 s.
    auto stereo8 = ReadWavInfo(MakeWav(8000, 2, 8, 12000), error);
    ASSERT_TRUE(stereo8) << error;
    EXPECT_DOUBLE_EQ(stereo8->length, 1.5);
    EXPECT_EQ(stereo8->frames, 12000);
}

TEST(AudioFormatTest, WavChunksBeforeTheDataAreSkippedWithTheirPadding) {
    std::string wav = MakeWav(1000, 1, 16, 250);
    // An odd-sized LIST chunk (padded to even) between "fmt " and "data".
    const std::size_t data = wav.find("data");
    std::string list = "LIST";
    // The chunk states 3 bytes but takes up 4. A reader that moved on by 3 would take the padding
    // byte for the start of the next chunk id.
    Put(list, 3, 4);
    list += "abc";
    list.push_back('\0');
    wav.insert(data, list);
    std::string error;
    auto info = ReadWavInfo(wav, error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->length, 0.25);
}

TEST(AudioFormatTest, AWavCutShortCountsTheBytesItHas) {
    std::string wav = MakeWav(1000, 1, 16, 1000);
    wav.resize(wav.size() - 1000);  // half of the samples are gone
    std::string error;
    auto info = ReadWavInfo(wav, error);
    ASSERT_TRUE(info) << error;
    // 2000 bytes of samples less 1000 leave 500 frames of two bytes, at 1000 per second.
    EXPECT_DOUBLE_EQ(info->length, 0.5);
    EXPECT_TRUE(info->cutShort);
    EXPECT_FALSE(ReadWavInfo(MakeWav(1000, 1, 16, 1000), error)->cutShort);
}

struct BadWav {
    const char* what;
    std::string bytes;
    const char* error;
};
// GoogleTest finds this by overload and prints the case's label instead of its raw bytes.
void PrintTo(const BadWav& c, std::ostream* out) { *out << c.what; }

class WavRefused : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavRefused, WithTheReason) {
    std::string error;
    EXPECT_FALSE(ReadWavInfo(GetParam().bytes, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Renames the chunk instead of removing it. The new id is also four bytes long, so all offsets and
// sizes stay as they were.
std::string WithoutChunk(const char* id) {
    std::string wav = MakeWav(1000, 1, 16, 10);
    const std::size_t at = wav.find(id);
    wav.replace(at, 4, "junk");
    return wav;
}

std::string ZeroRate() {
    std::string wav = MakeWav(1000, 1, 16, 10);
    // The sample rate is at offset 24 when "fmt " is the first chunk.
    wav.replace(24, 4, std::string(4, '\0'));
    return wav;
}

INSTANTIATE_TEST_SUITE_P(Sound, WavRefused,
                         ::testing::Values(BadWav{"not riff", "OggS and more bytes", "not a RIFF/WAVE file"},
                                           BadWav{"no fmt", WithoutChunk("fmt "), "no \"fmt \" chunk"},
                                           BadWav{"no data", WithoutChunk("data"), "no \"data\" chunk"},
                                           BadWav{"zero rate", ZeroRate(), "no sample rate"}));

TEST(AudioFormatTest, OggLengthIsTheLastGranuleOverTheRate) {
    // The length comes from the last valid granule of stream 7: 88200 / 44100 = 2 s. Taking the
    // page of stream 8 or the -1 into account would give another result.
    const std::string ogg = Page(0, 7, VorbisId(2, 44100), 2) + Page(0, 7, std::string(30, 'c')) + Page(44100, 7, std::string(300, 'a')) +
                            Page(-1, 7, std::string(10, 'b')) +                // no packet ends here: no granule
                            Page(999999, 8, std::string(5, 'x')) +             // another stream
                            Page(88200, 7, std::string(20, 'd'), 4);           // end of stream
    std::string error;
    auto info = ReadOggInfo(ogg, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->codec, AudioFileInfo::Codec::Vorbis);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_DOUBLE_EQ(info->length, 2.0);
}

TEST(AudioFormatTest, OpusCountsFortyEightKilohertzLessThePreSkip) {
    // The last granule includes the pre-skip: (24312 - 312) / 48000 = 0.5 s.
    const std::string ogg = Page(0, 1, OpusHead(1, 312), 2) + Page(0, 1, "OpusTags") + Page(24000 + 312, 1, std::string(100, 'a'), 4);
    std::string error;
    auto info = ReadOggInfo(ogg, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->codec, AudioFileInfo::Codec::Opus);
    EXPECT_DOUBLE_EQ(info->length, 0.5);
}

TEST(AudioFormatTest, AnOggCutShortCountsTheWholePagesBeforeTheCut) {
    std::string ogg = Page(0, 7, VorbisId(1, 1000), 2) + Page(500, 7, std::string(40, 'a')) + Page(1000, 7, std::string(400, 'b'));
    // The cut falls inside the last page, so its granule of 1000 is not used and the page before
    // gives 500 / 1000 = 0.5 s.
    ogg.resize(ogg.size() - 100);
    std::string error;
    auto info = ReadOggInfo(ogg, error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->length, 0.5);
    EXPECT_TRUE(info->cutShort);
}

TEST(AudioFormatTest, OggWithoutIdentificationOrAudioIsRefused) {
    std::string error;
    EXPECT_FALSE(ReadOggInfo("RIFF....WAVE", error));
    EXPECT_NE(error.find("not an Ogg file"), std::string::npos);
    EXPECT_FALSE(ReadOggInfo(Page(0, 1, "\x01theora and so on"), error));
    EXPECT_NE(error.find("neither a Vorbis nor an Opus"), std::string::npos);
    // The identification page alone is valid, but no page with sound follows it.
    EXPECT_FALSE(ReadOggInfo(Page(0, 1, VorbisId(1, 1000)), error));
    EXPECT_NE(error.find("no audio page"), std::string::npos);
}

}  // namespace
