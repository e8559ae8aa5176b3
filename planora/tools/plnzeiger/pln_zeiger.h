#pragma once

#include <iterator>
#include <string>

#include "pln_objekt.h"

// The one list type of the planning model: a circular doubly linked list whose head and
// element nodes are the same class. A head either owns the records its nodes carry or only
// refers to them. Element nodes are either made by the list itself (append of a record) or
// belong to a record that keeps them as members (an enrolment's node in its course's
// participant list, a course's placement nodes in the rails' course lists).
//
// Not thread-safe. The head's cursor serves the classic first/next iteration; code that
// iterates a list while another iteration of it may run uses the cursor-free neighbour
// operations or the typed range `saetze<T>()`.
class CPLN_Zeiger {
public:
    CPLN_Zeiger() = default;
    explicit CPLN_Zeiger(CPLN_Objekt* satz) : m_satz(satz) {}
    CPLN_Zeiger(const CPLN_Zeiger&) = delete;
    CPLN_Zeiger& operator=(const CPLN_Zeiger&) = delete;
    // A head deletes the nodes it made (and, when it owns them, the records); an element
    // node leaves its list first.
    ~CPLN_Zeiger();

    // Turns a free node into an empty list head.
    void macheKopf(bool besitztSaetze);
    bool istKopf() const { return m_istKopf; }
    bool besitztSaetze() const { return m_besitztSaetze; }

    // List operations; `this` is the head.
    void anhaengen(CPLN_Zeiger* knoten);
    // Appends a node made by the list for the record and returns it.
    CPLN_Zeiger* anhaengen(CPLN_Objekt* satz);
    // A free node for the record that the list it is put into will delete with itself.
    static CPLN_Zeiger* erzeugeListenKnoten(CPLN_Objekt* satz);
    // Position operations; `this` is an element (or, for einfuegenDanach, the head: front).
    void einfuegenDavor(CPLN_Zeiger* knoten);
    void einfuegenDanach(CPLN_Zeiger* knoten);
    // Leaves the list. When this node is under the list's cursor, the cursor moves back first.
    void ausketten();

    // A head is deleted only when its list is empty (answer false otherwise). An element made
    // by a list is unlinked and deleted, its record first when `mitSatz` (release hook, then
    // destructor). Nodes that belong to a record cannot be deleted this way.
    static bool loescheKnoten(CPLN_Zeiger* knoten, bool mitSatz);
    // Deletes every element (with or without records) and then the head.
    static void loescheListe(CPLN_Zeiger* kopf, bool mitSaetzen);
    // Deletes every element, keeping the head.
    void leeren(bool mitSaetzen);

    // Cursor iteration (head only).
    CPLN_Zeiger* erster();
    CPLN_Zeiger* naechster();
    CPLN_Zeiger* vorheriger();
    CPLN_Zeiger* letzter() const;
    CPLN_Zeiger* ersterKnoten() const;

    // Neighbours of an element, ignoring the cursor; none at the ends.
    CPLN_Zeiger* nachbarDanach() const;
    CPLN_Zeiger* nachbarDavor() const;

    CPLN_Objekt* satz() const { return m_satz; }
    void setzeSatz(CPLN_Objekt* satz) { m_satz = satz; }
    // The record when its type code is T's, else none.
    template <class T>
    T* satzAls() const {
        return m_satz != nullptr && m_satz->typ() == T::kTyp ? static_cast<T*>(m_satz) : nullptr;
    }

    bool inListe() const { return m_kopf != nullptr; }
    CPLN_Zeiger* kopf() const { return m_kopf; }
    bool leer() const { return m_naechster == this; }
    int anzahl() const { return m_anzahl; }

    // Sorted walk by a column text (ascending bytes, equal texts in list order). Each step
    // costs one pass over the list.
    CPLN_Zeiger* sortiertErster(int spalte);
    CPLN_Zeiger* sortiertNaechster(int spalte);

    // Cursor-free walk over the records of type T; other records are skipped. The element
    // under the walk may be unlinked or deleted while the walk is on it.
    template <class T>
    class Bereich {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = T*;
            using difference_type = std::ptrdiff_t;
            using pointer = T**;
            using reference = T*;
            iterator(const CPLN_Zeiger* kopf, CPLN_Zeiger* knoten) : m_kopf(kopf) { gehe(knoten); }
            T* operator*() const { return m_satz; }
            iterator& operator++() {
                gehe(m_folgender);
                return *this;
            }
            bool operator==(const iterator& anderer) const { return m_satz == anderer.m_satz; }

        private:
            void gehe(CPLN_Zeiger* knoten) {
                while (knoten != nullptr && knoten != m_kopf && knoten->satzAls<T>() == nullptr) {
                    knoten = knoten->m_naechster;
                }
                if (knoten == nullptr || knoten == m_kopf) {
                    m_satz = nullptr;
                    m_folgender = nullptr;
                    return;
                }
                m_satz = knoten->satzAls<T>();
                m_folgender = knoten->m_naechster;
            }
            const CPLN_Zeiger* m_kopf;
            T* m_satz = nullptr;
            CPLN_Zeiger* m_folgender = nullptr;
        };
        explicit Bereich(const CPLN_Zeiger* kopf) : m_kopf(kopf) {}
        iterator begin() const { return iterator(m_kopf, m_kopf->m_naechster); }
        iterator end() const { return iterator(m_kopf, nullptr); }

    private:
        const CPLN_Zeiger* m_kopf;
    };
    template <class T>
    Bereich<T> saetze() const {
        return Bereich<T>(this);
    }

private:
    void verkette(CPLN_Zeiger* davor, CPLN_Zeiger* knoten);

    bool m_istKopf = false;
    bool m_besitztSaetze = false;   // head: deleting the list deletes the records
    bool m_vonListeErzeugt = false; // element: made by anhaengen(record), deleted with the list
    CPLN_Zeiger* m_naechster = this;
    CPLN_Zeiger* m_vorheriger = this;
    CPLN_Objekt* m_satz = nullptr;
    CPLN_Zeiger* m_kopf = nullptr;  // owning head; a head points to itself
    int m_anzahl = 0;               // head: number of elements

    // Head only: iteration state.
    CPLN_Zeiger* m_cursor = this;
    CPLN_Zeiger* m_sortCursor = nullptr;
    std::string m_sortSchluessel;
};
