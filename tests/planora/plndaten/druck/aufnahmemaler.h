#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "plndaten/druck/druckmaler.h"

// A printer that records what the layout draws: every text with its cell and every dotted
// line, page by page. Its font is fixed-pitch: each character is `zeichenBreite` wide.
class AufnahmeMaler : public CDruckMaler {
public:
    struct Text {
        CDruckZelle zelle;
        std::string text;
        DruckAusrichtung ausrichtung;
    };
    struct Seite {
        std::vector<Text> texte;
        std::vector<int> linienY;
    };

    // 254 dots per inch: 10 mm are 100 pixels.
    explicit AufnahmeMaler(int papierBreite = 2100, int papierHoehe = 2970) {
        m_geraet.dpiX = 254;
        m_geraet.dpiY = 254;
        m_geraet.papierBreite = papierBreite;
        m_geraet.papierHoehe = papierHoehe;
        m_geraet.druckbarBreite = papierBreite;
        m_geraet.druckbarHoehe = papierHoehe;
    }

    CDruckGeraet geraet() const override { return m_geraet; }
    void setzeSchrift(std::string_view name, int zehntelPunkt) override {
        schrift = std::string(name);
        zehntelPunkte = zehntelPunkt;
    }
    int textBreite(std::string_view text) const override { return static_cast<int>(text.size()) * zeichenBreite; }
    int textHoehe() const override { return zeichenHoehe; }
    void text(const CDruckZelle& zelle, std::string_view text, DruckAusrichtung ausrichtung) override {
        aktuelle().texte.push_back({zelle, std::string(text), ausrichtung});
    }
    void gepunktet(int, int, int y) override { aktuelle().linienY.push_back(y); }
    void neueSeite() override { m_seiten.emplace_back(); }

    CDruckGeraet& geraetAendern() { return m_geraet; }
    // Pages drawn on (a page without any drawing counts once something followed it).
    int seiten() const { return static_cast<int>(m_seiten.size()); }
    const Seite& seite(int nummer) const { return m_seiten.at(static_cast<size_t>(nummer - 1)); }

    // The texts whose cells begin at height y on the page, from left to right.
    std::vector<std::string> zeile(int seitenNummer, int y) const {
        std::vector<const Text*> gefunden;
        for (const Text& text : seite(seitenNummer).texte) {
            if (text.zelle.y == y) {
                gefunden.push_back(&text);
            }
        }
        std::stable_sort(gefunden.begin(), gefunden.end(),
                         [](const Text* a, const Text* b) { return a->zelle.x < b->zelle.x; });
        std::vector<std::string> texte;
        for (const Text* text : gefunden) {
            texte.push_back(text->text);
        }
        return texte;
    }
    const Text* finde(int seitenNummer, std::string_view text) const {
        for (const Text& eintrag : seite(seitenNummer).texte) {
            if (eintrag.text == text) {
                return &eintrag;
            }
        }
        return nullptr;
    }

    int zeichenBreite = 10;
    int zeichenHoehe = 30;
    std::string schrift;
    int zehntelPunkte = 0;

private:
    Seite& aktuelle() {
        if (m_seiten.empty()) {
            m_seiten.emplace_back();
        }
        return m_seiten.back();
    }

    CDruckGeraet m_geraet;
    std::vector<Seite> m_seiten;
};
