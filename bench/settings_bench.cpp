// The settings file: reading and rewriting a typical config.abc, and the largest file the
// reader still takes (1 MiB of short lines).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "settings/profile_file.h"

namespace {

std::string numbered(std::string_view stem, int i) {
    std::string name(stem);
    return name.append(std::to_string(i));
}

// Both windows' keys: 12 check boxes, 10 edit boxes, 6 selectors with their entries.
std::string typical_file() {
    qinghe::ProfileFile profile;
    for (int i = 0; i < 12; ++i) {
        profile.set_value("选择框", numbered("选择框_", i), i % 2 ? "真" : "假");
    }
    for (int i = 0; i < 10; ++i) {
        profile.set_value("编辑框", numbered("编辑框_", i), "1+1*3=><br><6+(  )=><br><5×23+39-10=");
    }
    for (int i = 0; i < 6; ++i) {
        profile.set_value(
            "组合框", numbered("组合框_", i),
            "10<|>0<||>15<|>0<||>20<|>0<||>25<|>0<||>30<|>0<||>35<|>0<||>40<|>0<||>50<|>0<||>"
            "60<|>0<||>70<|>0<||>80<|>0<||>90<|>0<||>100<|>0<||>2<|>20");
    }
    return profile.to_bytes();
}

void BM_ReadTypicalFile(benchmark::State& state) {
    const std::string bytes = typical_file();
    for (auto _ : state) {
        const qinghe::ProfileFile profile = qinghe::ProfileFile::from_bytes(bytes);
        benchmark::DoNotOptimize(profile.value("组合框", "组合框_5"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadTypicalFile);

// What one save_* call does: parse, write every key of its kind, serialise.
void BM_RewriteTypicalFile(benchmark::State& state) {
    const std::string bytes = typical_file();
    for (auto _ : state) {
        qinghe::ProfileFile profile = qinghe::ProfileFile::from_bytes(bytes);
        for (int i = 0; i < 12; ++i)
            profile.set_value("选择框", numbered("选择框_", i), "真");
        benchmark::DoNotOptimize(profile.to_bytes());
    }
}
BENCHMARK(BM_RewriteTypicalFile);

void BM_ReadLargestAcceptedFile(benchmark::State& state) {
    std::string bytes = "[s]\r\n";
    for (int i = 0; bytes.size() + 16 < qinghe::ProfileFile::kFileLimit; ++i) {
        bytes.append(numbered("k", i)).append("=v\r\n");
    }
    for (auto _ : state) {
        qinghe::ProfileFile profile = qinghe::ProfileFile::from_bytes(bytes);
        profile.set_value("s", "new", "1");
        benchmark::DoNotOptimize(profile.value("s", "new"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadLargestAcceptedFile)->Unit(benchmark::kMillisecond);

}  // namespace
