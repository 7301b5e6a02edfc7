// How long the results view takes to fill from a history of a million
// practices, to sort it by each column, and to draw its chart, through the
// real main window.
#include "BenchFolder.h"
#include "NoDesktop.h"
#include "ProgramState.h"
#include "QuizU.h"
#include "ResultsFile.h"
#include "ResultsModel.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int RecordCount = 1'000'000;

// A history as a learner might have it.
QByteArray resultsHistory()
{
    std::mt19937 random(1899);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::uniform_int_distribution<int> count(10, 400);
    QByteArray bytes;
    bytes.reserve(RecordCount * ResultRecordSize);
    for (int index = 0; index < RecordCount; ++index) {
        ResultRecord record;
        std::string name(1 + index % 12, 'x');
        for (char &c : name)
            c = static_cast<char>(letter(random));
        record.name = name;
        record.attempted = static_cast<std::uint16_t>(count(random));
        record.correct = static_cast<std::uint16_t>(record.attempted * (index % 101) / 100);
        record.score = record.correct * 99 - index % 1000;
        record.moment = 36000.0 + index * 0.01;
        const EncodedResultRecord encoded = encodeResultRecord(record);
        bytes.append(encoded.data(), ResultRecordSize);
    }
    return bytes;
}

// Written once for all benchmarks.
const BenchFolder &history()
{
    static const BenchFolder folder(ResultsFileName, resultsHistory());
    return folder;
}

struct Program
{
    Program()
        : state(history().appDir(), std::make_unique<SeededRandom>(1))
        , window(state, desktop)
    {
        state.counters = {12, 9, 900};
        window.show();
    }

    // The window's controls, found by the names they carry.
    QToolButton *resultsButton() const
    {
        return window.findChild<QToolButton *>(QStringLiteral("btnResults"));
    }
    QTableView *resultsView() const { return window.findChild<QTableView *>(QStringLiteral("LV")); }

    void showResults()
    {
        resultsButton()->click(); // down: fills the view
    }

    NoDesktop desktop;
    ProgramState state;
    TfrmMain window;
};

void fillResultsView(benchmark::State &run)
{
    Program program;
    for (auto _ : run) {
        program.showResults();
        program.resultsButton()->click(); // up again, for the next fill
    }
    run.counters["rows"] = program.window.results()->rowCount();
}
BENCHMARK(fillResultsView)->Unit(benchmark::kMillisecond)->Iterations(3);

void sortByColumn(benchmark::State &run)
{
    Program program;
    program.showResults();
    QHeaderView *header = program.resultsView()->horizontalHeader();
    for (auto _ : run)
        emit header->sectionClicked(static_cast<int>(run.range(0)));
}
BENCHMARK(sortByColumn)
    ->ArgName("column")
    ->DenseRange(0, ResultsModel::ColumnCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// From the click on "Chart" to the chart drawn: the practices the table was
// filled with taken, bucketed, and the chart painted.
void drawChart(benchmark::State &run)
{
    Program program;
    program.showResults();
    const auto button = [&program](const char *name) {
        return program.window.findChild<QToolButton *>(QLatin1StringView(name));
    };
    auto *chart = program.window.findChild<QWidget *>(QStringLiteral("chtResults"));
    for (auto _ : run) {
        button("btnChart")->click();
        benchmark::DoNotOptimize(chart->grab());
        run.PauseTiming();
        button("btnTable")->click();
        run.ResumeTiming();
    }
}
BENCHMARK(drawChart)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
