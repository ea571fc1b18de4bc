// Fixture of the stock tests: a firm with one warehouse, and short ways to add
// stock items and movements and to read an item's stored state.
#pragma once

#include "model/ModelTest.h"

class StockFixture : public ModelTest {
protected:
    // A firm whose current year is rok, with warehouse 1 valued by FIFO; no events pending.
    void firm(int rok = 2026);
    // A new item of warehouse 1 with the valuation method; its id.
    int item(int ocenovani, const wxString& cislo = wxEmptyString);
    // A receipt or issue of the item through the model, dated "%Y-%m-%d %H:%M:%S" and
    // belonging to rok (the year of the date when 0); its id.
    int move(int zasobaid, const char* datum, double pocet, double cena, bool prijemka,
             int rok = 0);
    int receipt(int zasobaid, const char* datum, double pocet, double cena, int rok = 0) {
        return move(zasobaid, datum, pocet, cena, true, rok);
    }
    int issue(int zasobaid, const char* datum, double pocet, int rok = 0) {
        return move(zasobaid, datum, pocet, 0.0, false, rok);
    }
    // A new year's opening movement as the recompute writes it; its id.
    int opening(int zasobaid, int rok, double pocet, double cena);

    static wxDateTime at(const char* datum);
    // The opening movements of the item in the year, by the flag.
    int openings(int zasobaid, int rok);
    // Makes every statement of the kind on the table fail, as a damaged file would.
    void refuse(const char* when, const char* table);
};

// The item's stored quantity and value.
#define EXPECT_STAV(zasobaid, pocetValue, celkemValue)                                             \
    do {                                                                                           \
        const Zasoba stav_ = model->getZasoba(zasobaid);                                           \
        EXPECT_DOUBLE_EQ(stav_.pocet(), pocetValue);                                               \
        EXPECT_DOUBLE_EQ(stav_.celkem(), celkemValue);                                             \
    } while (0)
