/*
 * A circular doubly linked list whose head node is the sentinel: an empty head links to itself,
 * and each element points back to its head. Every insertion goes through verkette and every
 * removal through ausketten, which keep the head's count, cursor and sort cursor in step. Deletion
 * depends on two flags, the head's record ownership and whether the list made the element; nodes
 * that are members of a record are only unlinked. Iteration either moves the head's shared cursor
 * or, in the sorted walk, rescans the whole list once per step.
 */
#include "pln_zeiger.h"

#include "tools/utility.h"

CPLN_Zeiger::~CPLN_Zeiger() {
    if (m_istKopf) {
        leeren(m_besitztSaetze);
    } else if (inListe()) {
        ausketten();
    }
}

// The head's m_kopf points at itself, so verkette with davor == head finds the head through
// davor->m_kopf.
void CPLN_Zeiger::macheKopf(bool besitztSaetze) {
    m_istKopf = true;
    m_besitztSaetze = besitztSaetze;
    m_naechster = this;
    m_vorheriger = this;
    m_kopf = this;
    m_cursor = this;
    m_anzahl = 0;
}

void CPLN_Zeiger::verkette(CPLN_Zeiger* davor, CPLN_Zeiger* knoten) {
    // A node that is already linked leaves its old place first, so the old head's count drops
    // before the new head's count rises.
    if (knoten->inListe()) {
        knoten->ausketten();
    }
    CPLN_Zeiger* kopfKnoten = davor->m_kopf;
    knoten->m_vorheriger = davor;
    knoten->m_naechster = davor->m_naechster;
    davor->m_naechster->m_vorheriger = knoten;
    davor->m_naechster = knoten;
    knoten->m_kopf = kopfKnoten;
    ++kopfKnoten->m_anzahl;
}

// The head's predecessor is the last element, or the head itself when the list is empty, so the
// node goes to the end.
void CPLN_Zeiger::anhaengen(CPLN_Zeiger* knoten) { verkette(m_vorheriger, knoten); }

CPLN_Zeiger* CPLN_Zeiger::erzeugeListenKnoten(CPLN_Objekt* satz) {
    auto* knoten = new CPLN_Zeiger(satz);
    knoten->m_vonListeErzeugt = true;
    return knoten;
}

CPLN_Zeiger* CPLN_Zeiger::anhaengen(CPLN_Objekt* satz) {
    CPLN_Zeiger* knoten = erzeugeListenKnoten(satz);
    anhaengen(knoten);
    return knoten;
}

void CPLN_Zeiger::einfuegenDavor(CPLN_Zeiger* knoten) { verkette(m_vorheriger, knoten); }

void CPLN_Zeiger::einfuegenDanach(CPLN_Zeiger* knoten) { verkette(this, knoten); }

void CPLN_Zeiger::ausketten() {
    if (m_istKopf || m_kopf == nullptr) {
        return;
    }
    CPLN_Zeiger* kopfKnoten = m_kopf;
    // Moving the cursor back means the next naechster() lands on the removed node's successor, so
    // unlinking the current element inside a cursor loop skips nothing.
    if (kopfKnoten->m_cursor == this) {
        kopfKnoten->m_cursor = m_vorheriger;
    }
    if (kopfKnoten->m_sortCursor == this) {
        kopfKnoten->m_sortCursor = m_vorheriger;
    }
    m_vorheriger->m_naechster = m_naechster;
    m_naechster->m_vorheriger = m_vorheriger;
    m_naechster = this;
    m_vorheriger = this;
    m_kopf = nullptr;
    --kopfKnoten->m_anzahl;
}

bool CPLN_Zeiger::loescheKnoten(CPLN_Zeiger* knoten, bool mitSatz) {
    if (knoten == nullptr) {
        return false;
    }
    if (knoten->m_istKopf) {
        if (!knoten->leer()) {
            return false;
        }
        delete knoten;
        return true;
    }
    // A node that is a member of a record is refused: the answer is false and nothing changes.
    if (!knoten->m_vonListeErzeugt) {
        return false;
    }
    CPLN_Objekt* satz = knoten->m_satz;
    knoten->ausketten();
    delete knoten;
    if (mitSatz && satz != nullptr) {
        satz->freigeben();
        delete satz;
    }
    return true;
}

void CPLN_Zeiger::loescheListe(CPLN_Zeiger* kopf, bool mitSaetzen) {
    if (kopf == nullptr || !kopf->m_istKopf) {
        return;
    }
    kopf->leeren(mitSaetzen);
    delete kopf;
}

void CPLN_Zeiger::leeren(bool mitSaetzen) {
    if (!m_istKopf) {
        return;
    }
    // Each pass removes the current first element, so the loop ends once the head links to itself;
    // nodes the list did not make are only unlinked.
    while (!leer()) {
        CPLN_Zeiger* knoten = m_naechster;
        CPLN_Objekt* satz = knoten->m_satz;
        const bool vonListe = knoten->m_vonListeErzeugt;
        knoten->ausketten();
        // A node that belongs to its record may be destroyed with the record: touch it first.
        if (vonListe) {
            delete knoten;
        }
        if (mitSaetzen && satz != nullptr) {
            satz->freigeben();
            delete satz;
        }
    }
    m_cursor = this;
    m_sortCursor = nullptr;
}

CPLN_Zeiger* CPLN_Zeiger::erster() {
    m_cursor = m_naechster;
    // At the end the cursor rests on the head, so a further naechster() starts over at the first
    // element.
    return m_cursor == this ? nullptr : m_cursor;
}

CPLN_Zeiger* CPLN_Zeiger::naechster() {
    m_cursor = m_cursor->m_naechster;
    return m_cursor == this ? nullptr : m_cursor;
}

CPLN_Zeiger* CPLN_Zeiger::vorheriger() {
    m_cursor = m_cursor->m_vorheriger;
    return m_cursor == this ? nullptr : m_cursor;
}

CPLN_Zeiger* CPLN_Zeiger::letzter() const { return m_vorheriger == this ? nullptr : m_vorheriger; }

CPLN_Zeiger* CPLN_Zeiger::ersterKnoten() const {
    return m_naechster == this ? nullptr : m_naechster;
}

CPLN_Zeiger* CPLN_Zeiger::nachbarDanach() const {
    // A successor equal to the head marks the last element; a free node has no head and so no
    // neighbours.
    if (m_kopf == nullptr || m_naechster == m_kopf) {
        return nullptr;
    }
    return m_naechster;
}

CPLN_Zeiger* CPLN_Zeiger::nachbarDavor() const {
    if (m_kopf == nullptr || m_vorheriger == m_kopf) {
        return nullptr;
    }
    return m_vorheriger;
}

CPLN_Zeiger* CPLN_Zeiger::sortiertErster(int spalte) {
    // The loop never meets the head, so every element counts as lying after the cursor, and the
    // cleared key is no greater than any text.
    m_sortCursor = this;
    m_sortSchluessel.clear();
    return sortiertNaechster(spalte);
}

CPLN_Zeiger* CPLN_Zeiger::sortiertNaechster(int spalte) {
    if (m_sortCursor == nullptr) {
        return nullptr;
    }
    // Walk from the last element to the first. Elements after the previously returned one
    // qualify with a text >= the key, the others only with a text > the key; "<=" when
    // comparing candidates lets the element that stands first win among equal texts.
    CPLN_Zeiger* gewaehlt = nullptr;
    std::string gewaehlterText;
    bool hinterCursor = true;
    // Example with texts A=b, B=a, C=b in list order: step one picks B (a). Step two picks A,
    // because B now needs a text above a and A wins the tie with C by standing first. Step three
    // picks C, the only b after cursor A. Step four finds nothing.
    for (CPLN_Zeiger* knoten = m_vorheriger; knoten != this; knoten = knoten->m_vorheriger) {
        if (knoten == m_sortCursor) {
            hinterCursor = false;
        }
        std::string text = knoten->m_satz != nullptr ? knoten->m_satz->spaltenText(spalte) : "";
        const int zumSchluessel = vergleicheBytes(text, m_sortSchluessel);
        const bool qualifiziert = hinterCursor ? zumSchluessel >= 0 : zumSchluessel > 0;
        if (qualifiziert && (gewaehlt == nullptr || vergleicheBytes(text, gewaehlterText) <= 0)) {
            gewaehlt = knoten;
            gewaehlterText = std::move(text);
        }
    }
    // A null sort cursor ends the walk: every later call returns null at once.
    m_sortCursor = gewaehlt;
    if (gewaehlt != nullptr) {
        m_sortSchluessel = std::move(gewaehlterText);
    }
    return gewaehlt;
}
