/*
 * Times adding, multiplying and comparing two BigNumber amounts against the same work on plain
 * doubles. Measure builds one array of operands, applies the operation to neighbouring pairs and
 * counts the allocations made meanwhile. Doubles and BigNumbers only fix the number type, so each
 * operation is captured once per type under the same name.
 */
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include <benchmark/benchmark.h>

#include "foundation/numbers/BigNumber.h"
#include "platform/Random.h"
#include "playtest/cli/Allocations.h"

// Each operation on amounts, beside the same on plain doubles. The aim is a ratio of at most 15, and no allocation.

namespace {

using Velmora::BigNumber;

static_assert(std::is_trivially_copyable_v<BigNumber> && sizeof(BigNumber) == 16, "an amount owns no memory");

constexpr std::size_t OperandCount = 1024;

/// Mantissas and units of all sizes in no order, so that about half of the products need balancing.
template <typename Number>
std::array<Number, OperandCount + 1> Operands() {
    // The seed is fixed, so both number types are measured on the same amounts.
    Platform::Random random(1);
    std::array<Number, OperandCount + 1> operands;
    for (Number& operand : operands) {
        // A Value of 0.5 gives a mantissa of about 31.6, since the exponent is drawn evenly and
        // not the mantissa itself.
        const BigNumber amount(std::pow(1000.0, random.Value()), random.Range(0, 8));
        if constexpr (std::is_same_v<Number, double>) {
            operand = amount.RevertToDouble();
        } else {
            operand = amount;
        }
    }
    return operands;
}

template <typename Number, typename Operation>
void Measure(benchmark::State& state, Operation operation) {
    auto operands = Operands<Number>();
    benchmark::DoNotOptimize(operands.data());

    std::uint64_t allocations = 0;
    // Each pass counts as 1024 iterations, so the reported time is that of one operation.
    while (state.KeepRunningBatch(OperandCount)) {
        const std::uint64_t before = Playtest::CountAllocations();
        for (std::size_t index = 0; index < OperandCount; ++index) {
            // The last pair is 1023 and 1024, which is why the array holds one operand more than
            // OperandCount.
            auto result = operation(operands[index], operands[index + 1]);
            // Without this the optimizer could drop an operation whose result nobody reads.
            benchmark::DoNotOptimize(result);
        }
        allocations += Playtest::CountAllocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}

template <typename Operation>
void Doubles(benchmark::State& state, Operation operation) {
    Measure<double>(state, operation);
}

template <typename Operation>
void BigNumbers(benchmark::State& state, Operation operation) {
    Measure<BigNumber>(state, operation);
}

BENCHMARK_CAPTURE(Doubles, Add, [](double a, double b) { return a + b; });
BENCHMARK_CAPTURE(BigNumbers, Add, [](BigNumber a, BigNumber b) { return a.Add(b); });
BENCHMARK_CAPTURE(Doubles, Multiply, [](double a, double b) { return a * b; });
BENCHMARK_CAPTURE(BigNumbers, Multiply, [](BigNumber a, BigNumber b) { return a.Times(b); });
BENCHMARK_CAPTURE(Doubles, Compare, [](double a, double b) { return a >= b; });
BENCHMARK_CAPTURE(BigNumbers, Compare, [](BigNumber a, BigNumber b) { return a >= b; });

}  // namespace
