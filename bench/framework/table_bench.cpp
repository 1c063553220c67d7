// Loading a 1,000-row item table (parse, rows read field by field, indexing by key).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "framework/BagItemVo.h"

namespace {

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
    for (auto _ : state) {
        auto table = std::make_unique<Qiro::BagItemVoCfgMgr>();
        if (!table->Init(text.get()) || table->ItemTable().size() != kRows) state.SkipWithError("the table did not load");
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_load"] = benchmark::Counter(static_cast<double>(state.iterations()) / 1e6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["ns_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRows,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(text->GetText().size()));
}

}  // namespace

BENCHMARK(BM_LoadItemTable)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
