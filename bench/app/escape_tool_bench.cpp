// `escape-tool encrypt --key KEY IN OUT` of a 10 MB file, in-process, against the
// textbook cipher's buffer form with the same durable write (AtomicFile: a temporary file,
// two fsyncs, a rename), in the same loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/escape-tool/EscapeTool.h"
#include "framework/AtomicFile.h"
#include "framework/NBEncrypt.h"
#include "support/AgainstBaseline.h"
#include "support/TextbookXxtea.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "MakerSecretKey42";
constexpr std::size_t kBytes = 10 * 1000 * 1000;

// The textbook's way: the file read whole, the buffer form, the durable write.
bool TextbookEncrypt(const fs::path& in, const fs::path& out) {
    std::FILE* file = std::fopen(in.c_str(), "rb");
    if (!file) return false;
    std::vector<std::uint8_t> plain(fs::file_size(in));
    const bool read = std::fread(plain.data(), 1, plain.size(), file) == plain.size();
    std::fclose(file);
    if (!read) return false;
    const textbook::Bytes sealed = textbook::EncryptBuffer(plain.data(), plain.size(), Nimbo::NBEncrypt::FixKey(Nimbo::NBEncrypt::AsBytes(kKey)));
    std::string error;
    return Nimbo::AtomicFile::Write(out, sealed, error);
}

void BM_EscapeToolEncrypt10MB(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "escape-tool-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path in = folder / "plain.bin", out = folder / "sealed.bin", bare = folder / "bare.bin";
    {
        std::mt19937 random(5);
        std::string bytes(kBytes, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        std::ofstream(in, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<std::string> args = {"escape-tool", "encrypt", "--key", kKey, in.string(), out.string()};
    std::istringstream input;
    std::ostringstream output, errors;
    bench_support::AgainstBaseline timing(state, "MB", static_cast<double>(kBytes) / 1e6);
    for (auto _ : state) {
        timing.Step([&] {
            if (escape_tool::Run(args, input, output, errors) != 0) state.SkipWithError("the tool failed");
        });
        timing.Baseline([&] {
            if (!TextbookEncrypt(in, bare)) state.SkipWithError("the textbook's run failed");
        });
    }
    fs::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_EscapeToolEncrypt10MB)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
