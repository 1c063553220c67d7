// The save files' cipher on 64 B, 4 KiB and 1 MiB: the buffer forms (the length word, a new
// output buffer) and the in-place word form, each against the textbook XXTEA on the same
// bytes in the same run (the published routine, with the customary buffer form around it).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string_view>

#include "framework/NBEncrypt.h"
#include "support/AgainstBaseline.h"
#include "support/TextbookXxtea.h"  // from tests/support: the tests' oracle is this baseline

namespace {

constexpr std::string_view kKey = "com.qiro.escape";

Nimbo::NBBytes RandomBytes(std::size_t size) {
    std::mt19937 random(42);
    Nimbo::NBBytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

// The key as the textbook takes it: 16 bytes, zero-padded.
std::array<std::uint8_t, 16> TextbookKey() {
    std::array<std::uint8_t, 16> key{};
    for (std::size_t i = 0; i < kKey.size(); ++i) key[i] = static_cast<std::uint8_t>(kKey[i]);
    return key;
}

void Report(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}

void BM_EncryptBuffer(benchmark::State& state) {
    const std::array<std::uint8_t, 16> textbookKey = TextbookKey();
    const Nimbo::NBBytes plain = RandomBytes(static_cast<std::size_t>(state.range(0)));
    bench_support::AgainstBaseline timing(state, "byte", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        timing.Step([&] { benchmark::DoNotOptimize(Nimbo::NBEncrypt::Encrypt(plain, kKey)); });
        timing.Baseline([&] { benchmark::DoNotOptimize(textbook::EncryptBuffer(plain.data(), plain.size(), textbookKey)); });
    }
    Report(state);
}

void BM_DecryptBuffer(benchmark::State& state) {
    const std::array<std::uint8_t, 16> textbookKey = TextbookKey();
    const Nimbo::NBBytes sealed = Nimbo::NBEncrypt::Encrypt(RandomBytes(static_cast<std::size_t>(state.range(0))), kKey);
    bench_support::AgainstBaseline timing(state, "byte", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        timing.Step([&] { benchmark::DoNotOptimize(Nimbo::NBEncrypt::Decrypt(sealed, kKey)); });
        timing.Baseline([&] { benchmark::DoNotOptimize(textbook::DecryptBuffer(sealed.data(), sealed.size(), textbookKey)); });
    }
    Report(state);
}

void BM_EncipherWordsInPlace(benchmark::State& state) {
    std::vector<std::uint32_t> words = Nimbo::NBEncrypt::ToUInt32Array(RandomBytes(static_cast<std::size_t>(state.range(0))), false);
    std::vector<std::uint32_t> textbookWords = words;
    const std::array<std::uint32_t, 4> key{0x01020408, 0x10204080, 0xfffefcf8, 0xf0e0c080};
    bench_support::AgainstBaseline timing(state, "byte", static_cast<double>(state.range(0)));
    for (auto _ : state) {
        timing.Step([&] { Nimbo::NBEncrypt::Encrypt(words, key.data()); });
        timing.Baseline([&] { textbook::btea(textbookWords.data(), static_cast<int>(textbookWords.size()), key.data()); });
    }
    Report(state);
}

}  // namespace

BENCHMARK(BM_EncryptBuffer)->Arg(64)->Arg(4096)->Arg(1 << 20)->UseManualTime();
BENCHMARK(BM_DecryptBuffer)->Arg(64)->Arg(4096)->Arg(1 << 20)->UseManualTime();
BENCHMARK(BM_EncipherWordsInPlace)->Arg(64)->Arg(4096)->Arg(1 << 20)->UseManualTime();
BENCHMARK_MAIN();
