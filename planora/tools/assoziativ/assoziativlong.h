#pragma once

#include <array>
#include <mutex>

#include "tools/konstanten.h"

// The ranked store of the automatic distribution: up to 99 entries in 100 slots, ranked by a
// primary key (collision count) and then a secondary key (course-size value), smaller first.
// The entry on screen (the shown slot) is never replaced while a worse one could be.
// Every operation takes the ranking lock, because the search inserts while the board reads
// ranks and the command states look at the keys.
class CAssoziativLong {
public:
    static constexpr int kSlots = kVorschlagSlots;
    static constexpr int kMaxEintraege = kSlots - 1;

    explicit CAssoziativLong(std::mutex& rangSperre);
    CAssoziativLong(const CAssoziativLong&) = delete;
    CAssoziativLong& operator=(const CAssoziativLong&) = delete;
    virtual ~CAssoziativLong() = default;

    virtual void zuruecksetzen();
    // Insert with the secondary key only (primary key 0).
    virtual int einfuegen(int sekundaer);
    // Returns the slot used, or -1 when the entry was not taken.
    virtual int einfuegen(int primaer, int sekundaer);

    int anzahl() const;
    int letzterRang() const;
    bool voll() const;
    int angezeigterSlot() const;

    int slotAnRang(int rang) const;
    // The shown slot becomes the slot at that rank; returns it.
    int waehleRang(int rang);
    int primaerAnRang(int rang) const;
    int sekundaerAnRang(int rang) const;
    // The keys of a slot and the rank it holds now; -1 for a slot without an entry.
    int primaerVonSlot(int slot) const;
    int sekundaerVonSlot(int slot) const;
    int rangVonSlot(int slot) const;
    int schlechtesterPrimaer() const;
    int schlechtesterSekundaer() const;

protected:
    // Called under the ranking lock when a slot receives a new entry.
    virtual void slotBelegt(int) {}

private:
    int slotAnRangOhneSperre(int rang) const;
    int rangVonSlotOhneSperre(int slot) const;
    bool istBesser(int slot, int primaer, int sekundaer) const;
    bool istSchlechter(int slot, int primaer, int sekundaer) const;

    std::mutex& m_rangSperre;
    int m_anzahl = 0;
    int m_angezeigt = -1;
    std::array<int, kSlots> m_rang{};
    std::array<int, kSlots> m_primaer{};
    std::array<int, kSlots> m_sekundaer{};
};
