// SPDX-License-Identifier: GPL-3.0-or-later
// One keystroke's work in the converter: read the typed field's text, convert,
// write the other field's edit text and format its display text. Beside it the
// same work done with the C library (strtold and snprintf), as a yardstick.
#include "amount_rules/amount_read.h"
#include "amount_rules/amount_format.h"
#include "converter/conversion.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

const platform::Separators kSpanish{u',', u'.'};

// The same four amounts, in the same order, as kCTexts: both sides pick by i++ % 4, so a change
// here needs its twin there.
const QString kTexts[] = {QStringLiteral("1.000"), QStringLiteral("6,01"),
                          QStringLiteral("1.234.567"), QStringLiteral("166386")};
// No thousands separators, because strtold would stop at the second point: "1.234.567" would read
// as 1.234.
const char* const kCTexts[] = {"1000", "6.01", "1234567", "166386"};

// Each pass takes the next of the four texts, so the reported time is an average over short and
// long amounts. For "166386", p is 166386 and e is 1000.
void Trocalia_Keystroke(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const QString& typed = kTexts[i++ % 4];
        const Amount p = amount_text::read(typed, kSpanish).value_or(0);
        const Amount e = p / kPesetasPerEuro;
        QString edit = amount_text::editText(e, 2, kSpanish);
        QString display = amount_text::format(e, u",0.00", kSpanish);
        // The results are used nowhere else; without this the compiler could drop the work being
        // timed.
        benchmark::DoNotOptimize(edit);
        benchmark::DoNotOptimize(display);
    }
}
// The part after "Trocalia_" must equal that of the CLibrary_ twin and be listed in
// RatioReporter::Finalize(), or no ratio is printed.
BENCHMARK(Trocalia_Keystroke);

// The two identical snprintf calls match the edit text and the display text of Trocalia_Keystroke.
// For "1234567" both write "7419.90", with no grouping, so this side does a little less.
void CLibrary_Keystroke(benchmark::State& state)
{
    std::size_t i = 0;
    char edit[64], display[64];
    for (auto _ : state) {
        const char* typed = kCTexts[i++ % 4];
        const long double p = std::strtold(typed, nullptr);
        const long double e = p / kPesetasPerEuro;
        std::snprintf(edit, sizeof edit, "%.2Lf", e);
        std::snprintf(display, sizeof display, "%.2Lf", e);
        benchmark::DoNotOptimize(edit);
        benchmark::DoNotOptimize(display);
    }
}
BENCHMARK(CLibrary_Keystroke);

void Trocalia_Read(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(amount_text::read(kTexts[i++ % 4], kSpanish));
}
BENCHMARK(Trocalia_Read);

void CLibrary_Read(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtold(kCTexts[i++ % 4], nullptr));
}
BENCHMARK(CLibrary_Read);

// The value grows by 1 each pass, so no two passes format the same number. After 3990 passes it
// reaches 10000.12 and gains a digit; CLibrary_Format starts and steps alike, which keeps the two
// comparable.
void Trocalia_Format(benchmark::State& state)
{
    Amount v = 6010.121043837822893962L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount_text::format(v, u",0.00", kSpanish));
        v += 1;
    }
}
BENCHMARK(Trocalia_Format);

void CLibrary_Format(benchmark::State& state)
{
    long double v = 6010.121043837822893962L;
    char buf[64];
    for (auto _ : state) {
        std::snprintf(buf, sizeof buf, "%.2Lf", v);
        benchmark::DoNotOptimize(buf);
        v += 1;
    }
}
BENCHMARK(CLibrary_Format);

// Amounts below a cent, as one peseta and less are in euros: the edit
// text's eighteen digits then take a power of ten beyond 64 bits.
void Trocalia_SmallFormat(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const Amount v = Amount(1 + i++ % 100) / 100 / kPesetasPerEuro;
        benchmark::DoNotOptimize(amount_text::editText(v, 2, kSpanish));
    }
}
BENCHMARK(Trocalia_SmallFormat);

void CLibrary_SmallFormat(benchmark::State& state)
{
    std::size_t i = 0;
    char buf[64];
    for (auto _ : state) {
        const long double v = (long double)(1 + i++ % 100) / 100 / kPesetasPerEuro;
        std::snprintf(buf, sizeof buf, "%.17Le", v);
        benchmark::DoNotOptimize(buf);
    }
}
BENCHMARK(CLibrary_SmallFormat);

// Prints, after the usual table, each Trocalia figure as a ratio to its C twin.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            m_ns[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nTrocalia time / C library time:\n");
        for (const char* what : {"Keystroke", "Read", "Format", "SmallFormat"}) {
            const double t = m_ns[std::string("Trocalia_") + what];
            const double c = m_ns[std::string("CLibrary_") + what];
            if (t > 0 && c > 0)
                std::printf("  %-12s %.2f  (%.0f ns vs %.0f ns)\n", what, t / c, t, c);
        }
    }

private:
    std::map<std::string, double> m_ns;
};

} // namespace

// The numeric locale is fixed first because strtold and snprintf follow it: with a decimal comma,
// "6.01" would be read as 6. Initialize() must see the arguments before the run, as it takes the
// library's own flags from them.
int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
