// XXTEA throughput on 1 KiB and 64 KiB: the buffer form the save files use (length word,
// a new output buffer) and the in-place word form.
#include <benchmark/benchmark.h>

#include <array>
#include <random>

#include "framework/NBEncrypt.h"

namespace {

Nimbo::NBBytes RandomBytes(std::size_t size) {
    std::mt19937 random(42);
    Nimbo::NBBytes bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
}

void BM_EncryptBuffer(benchmark::State& state) {
    const Nimbo::NBBytes plain = RandomBytes(static_cast<std::size_t>(state.range(0)));
    const std::string_view key = "com.qiro.escape";
    for (auto _ : state) benchmark::DoNotOptimize(Nimbo::NBEncrypt::Encrypt(plain, key));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}

void BM_DecryptBuffer(benchmark::State& state) {
    const std::string_view key = "com.qiro.escape";
    const Nimbo::NBBytes sealed = Nimbo::NBEncrypt::Encrypt(RandomBytes(static_cast<std::size_t>(state.range(0))), key);
    for (auto _ : state) benchmark::DoNotOptimize(Nimbo::NBEncrypt::Decrypt(sealed, key));
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}

void BM_EncipherWordsInPlace(benchmark::State& state) {
    std::vector<std::uint32_t> words = Nimbo::NBEncrypt::ToUInt32Array(RandomBytes(static_cast<std::size_t>(state.range(0))), false);
    const std::array<std::uint32_t, 4> key{0x01020408, 0x10204080, 0xfffefcf8, 0xf0e0c080};
    for (auto _ : state) {
        Nimbo::NBEncrypt::Encrypt(words, key.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_EncryptBuffer)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_DecryptBuffer)->Arg(1024)->Arg(64 * 1024);
BENCHMARK(BM_EncipherWordsInPlace)->Arg(1024)->Arg(64 * 1024);
BENCHMARK_MAIN();
