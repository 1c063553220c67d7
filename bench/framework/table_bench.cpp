// Loading a 1,000-row item table (parse, rows read field by field, indexing by key),
// against parsing its text alone, in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/serial/Json.h"
#include "framework/BagItemVo.h"
#include "support/AgainstBaseline.h"

namespace {

// Rows are joined by commas, which the last row omits because JSON allows no trailing one. IDs run
// from 1 without repeats; row 3 gets IsCanCombine true and CombineItemID 3, row 50 gets false and
// 0.
std::string ItemTable(int rows) {
    std::string json = "[\n";
    for (int i = 1; i <= rows; ++i) {
        const std::string id = std::to_string(i);
        json += "  {\"ID\": " + id + ", \"IconUrl\": \"Icons/Item" + id + "\", \"UseTarget\": [\"Door" + id + "\", \"Box\"], " +
                "\"ShowUrl\": \"Features/Item" + id + "\", \"DialogID\": 0, \"IsCanCombine\": " + (i % 3 == 0 ? "true" : "false") +
                ", \"CombineItemID\": " + std::to_string(i % 50) + ", \"NumPile\": 1, \"CustomPrefab\": \"\", " +
                "\"LangTxt\": {\"zh-cn\": \"物品" + id + "\", \"zh-hk\": \"物品" + id + "\", \"jp\": \"アイテム" + id +
                "\", \"ko\": \"아이템" + id + "\", \"en\": \"Item " + id + "\"}}" + (i < rows ? ",\n" : "\n");
    }
    return json + "]\n";
}

void BM_LoadItemTable(benchmark::State& state) {
    constexpr int kRows = 1000;
    auto text = std::make_unique<engine::TextAsset>(ItemTable(kRows));
    text->SetResourcePath("Configs/BagItemCfg");
    bench_support::AgainstBaseline timing(state, "row", kRows);
    for (auto _ : state) {
        // Each iteration loads into a new table, built outside the timed step.
        auto table = std::make_unique<Qiro::BagItemVoCfgMgr>();
        timing.Step([&] {
            // The row count is checked too, so a partial load ends the run with an error instead
            // of giving a flattering time.
            if (!table->Init(text.get()) || table->ItemTable().size() != kRows) state.SkipWithError("the table did not load");
        });
        // Destroyed between the two timings, so freeing the rows counts towards neither.
        table.reset();
        timing.Baseline([&] { benchmark::DoNotOptimize(engine::ParseJson(text->GetText(), "Configs/BagItemCfg.json")); });
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(text->GetText().size()));
}

}  // namespace

// Manual time makes the reported time, and the byte rate, that of the step alone, without the
// baseline parse.
BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_MAIN();
