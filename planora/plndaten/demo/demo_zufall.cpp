/*
 * Maps the SplitMix64 stream of naechste() onto ranges, percent chances, weighted picks and
 * shuffles, all drawn through bis(), so one seed fixes every result.
 */
#include "demo_zufall.h"

std::uint64_t CDemoZufall::naechste() {
    std::uint64_t z = (m_zustand += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int CDemoZufall::bis(int n) {
    if (n < 1) {
        return 0;
    }
    const auto grenze = static_cast<std::uint64_t>(n);
    // The largest multiple of n that fits; draws at or above it are thrown away.
    const std::uint64_t obergrenze = UINT64_MAX - UINT64_MAX % grenze;
    // For n = 3 the limit is UINT64_MAX minus its remainder by 3, so each result 0, 1 and 2 is
    // backed by equally many accepted draws.
    std::uint64_t wert = naechste();
    while (wert >= obergrenze) {
        wert = naechste();
    }
    return static_cast<int>(wert % grenze);
}

int CDemoZufall::zwischen(int von, int bis) {
    return bis < von ? von : von + this->bis(bis - von + 1);
}

bool CDemoZufall::prozent(int chance) {
    return bis(100) < chance;
}

int CDemoZufall::gewichtet(const std::vector<int>& gewichte) {
    long long summe = 0;
    for (int gewicht : gewichte) {
        summe += gewicht > 0 ? gewicht : 0;
    }
    if (summe <= 0) {
        return -1;
    }
    // Weights {2, 0, 3}: the sum is 5; a throw of 3 passes index 0 (3 - 2 = 1), skips the zero
    // weight and lands on index 2.
    long long wurf = bis(static_cast<int>(summe));
    for (std::size_t i = 0; i < gewichte.size(); ++i) {
        if (gewichte[i] <= 0) {
            continue;
        }
        if (wurf < gewichte[i]) {
            return static_cast<int>(i);
        }
        wurf -= gewichte[i];
    }
    return -1;
}
