// The Check Schedule window over the largest schedule: the check and the filling of its table run
// before the window shows, so this is how long the main window waits after the menu command.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>

#include "VellTidemarkBuilder/windows/frmCheckSchedule.h"
#include "benchmarks/schedule/GeneratedSchedule.h"

namespace {

using vell::bench::GeneratedSchedule;

// Clean: no rows; not clean: one row a record, the most the window can be given.
void BM_CheckWindow32767Records(benchmark::State& state) {
    const GeneratedSchedule file(state.range(0) != 0);
    vell::RunSettings settings = vell::RunSettings::Defaults();
    settings.msSpreadsheetFile = file.Path();
    int rows = 0;
    for (auto _ : state) {
        vell::windows::frmCheckSchedule window(nullptr, settings);
        rows = window.tblFindings->model()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CheckWindow32767Records)->ArgName("clean")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
