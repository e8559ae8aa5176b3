#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The random source of the demo school: SplitMix64 with its own mapping to ranges, so that a
// seed gives the same numbers on every platform and standard library.
class CDemoZufall {
public:
    explicit CDemoZufall(std::uint64_t seed) : m_zustand(seed) {}

    std::uint64_t naechste();
    // Uniform in [0, n); 0 for n < 1. Rejection sampling keeps it free of modulo bias.
    int bis(int n);
    // Uniform in [von, bis] (both included).
    int zwischen(int von, int bis);
    // True with the given chance in percent.
    bool prozent(int chance);
    // Index drawn by integer weights (weights below 1 never win); -1 when none is positive.
    int gewichtet(const std::vector<int>& gewichte);

    // Fisher-Yates with this source.
    template <class T>
    void mische(std::vector<T>& werte) {
        for (int i = static_cast<int>(werte.size()) - 1; i > 0; --i) {
            std::swap(werte[static_cast<std::size_t>(i)],
                      werte[static_cast<std::size_t>(bis(i + 1))]);
        }
    }

private:
    std::uint64_t m_zustand;
};
