#!/usr/bin/env python3
"""Draws the print templates of the VAT return form (DPHDP3), one per version of the
official form, in the program's print-template format (root rodoDocument). The text
elements carry {attribute} tags that the printed form fills in.

    python3 scripts/dphdp3_templates.py   # writes resources/templates/DPHDP3*.xml
"""
import os
from xml.sax.saxutils import quoteattr

FACE = "DejaVu Sans"
LEFT, CENTRE, RIGHT = 1, 2, 3


def font(points, bold=False):
    return "%d,74,90,%d,0,%s" % (points, 700 if bold else 400, FACE)


class Form:
    def __init__(self):
        self.items = []

    def text(self, page, x, y, width, value, points=8, bold=False, align=LEFT):
        self.items.append(
            '<Element Type="1" Section="9" Value=%s X="%d" Y="%d" Width="%d" Alignment="%d" '
            'Page="%d" ForceSpace="0"><TextStyle Font=%s FontColour="black" '
            'BackColour="white"/></Element>'
            % (quoteattr(value), x, y, width, align, page, quoteattr(font(points, bold))))

    def rect(self, page, x, y, w, h, width=1):
        self.items.append(
            '<Element Type="6" Section="9" StartX="%d" StartY="%d" Width="%d" Height="%d" '
            'anchor="0" fillet="0" Page="%d"><LineStyle Colour="black" Width="%d" '
            'Style="100"/></Element>' % (x, y, w, h, page, width))

    def line(self, page, x1, y1, x2, y2):
        self.items.append(
            '<Element Type="5" Section="9" StartX="%d" StartY="%d" EndX="%d" EndY="%d" '
            'anchor="0" borderTop="0" borderBottom="0" Page="%d"><LineStyle Colour="black" '
            'Width="1" Style="100"/></Element>' % (x1, y1, x2, y2, page))

    def box(self, page, x, y, w, tag, label=None):
        """A value box 6 mm high with an optional caption above it."""
        if label:
            # Captions may run over the gap to the next box.
            self.text(page, x, y - 4, w + 4, label, 6)
        self.rect(page, x, y, w, 6)
        self.text(page, x + 1, y + 1, w - 2, tag, 8)

    def amount(self, page, x, y, w, tag):
        self.rect(page, x, y, w, 5)
        self.text(page, x + 1, y + 1, w - 2, tag, 8, align=RIGHT)

    def save(self, path):
        with open(path, "w", encoding="utf-8") as out:
            out.write('<?xml version="1.0" encoding="UTF-8"?>\n<rodoDocument>\n')
            out.write('  <Margins Left="10" Top="10" Bottom="10" Right="10"/>\n')
            out.write('  <Header Left="" Center="" Right="" Line="0"/>\n')
            out.write('  <Footer Type="0" Text=""/>\n')
            out.write('  <TextStyle Font=%s FontColour="black" BackColour="white"/>\n'
                      % quoteattr(font(10)))
            out.write("  <Elements>\n")
            for item in self.items:
                out.write("    " + item + "\n")
            out.write("  </Elements>\n</rodoDocument>\n")


# Lines of sections I to VI: number, label, then the tags of its columns.
SECTION_I = [
    ("1", "Dodání zboží nebo poskytnutí služeb s místem plnění v tuzemsku, základní sazba",
     "{obrat23}", "{dan23}"),
    ("2", "Dodání zboží nebo poskytnutí služeb s místem plnění v tuzemsku, snížená sazba",
     "{obrat5}", "{dan5}"),
    ("3", "Pořízení zboží z jiného členského státu, základní sazba", "{p_zb23}", "{dan_pzb23}"),
    ("4", "Pořízení zboží z jiného členského státu, snížená sazba", "{p_zb5}", "{dan_pzb5}"),
    ("5", "Přijetí služby od osoby registrované v jiném čl. státě, základní sazba",
     "{p_sl23_e}", "{dan_psl23_e}"),
    ("6", "Přijetí služby od osoby registrované v jiném čl. státě, snížená sazba",
     "{p_sl5_e}", "{dan_psl5_e}"),
    ("7", "Dovoz zboží, základní sazba", "{dov_zb23}", "{dan_dzb23}"),
    ("8", "Dovoz zboží, snížená sazba", "{dov_zb5}", "{dan_dzb5}"),
    ("9", "Pořízení nového dopravního prostředku", "{p_dop_nrg}", "{dan_pdop_nrg}"),
    ("10", "Režim přenesení daňové povinnosti, základní sazba", "{rez_pren23}",
     "{dan_rpren23}"),
    ("11", "Režim přenesení daňové povinnosti, snížená sazba", "{rez_pren5}", "{dan_rpren5}"),
    ("12", "Ostatní zdanitelná plnění s povinností přiznat daň, základní sazba", "{p_sl23_z}",
     "{dan_psl23_z}"),
    ("13", "Ostatní zdanitelná plnění s povinností přiznat daň, snížená sazba", "{p_sl5_z}",
     "{dan_psl5_z}"),
]
SECTION_II = [
    ("20", "Dodání zboží do jiného členského státu", "{dod_zb}"),
    ("21", "Poskytnutí služeb s místem plnění v jiném členském státě", "{pln_sluzby}"),
    ("22", "Vývoz zboží", "{pln_vyvoz}"),
    ("23", "Dodání nového dopravního prostředku", "{dod_dop_nrg}"),
    ("24", "Zasílání zboží do jiného členského státu", "{pln_zaslani}"),
    ("25", "Plnění v režimu přenesení daňové povinnosti", "{pln_rez_pren}"),
    ("26", "Ostatní uskutečněná plnění s nárokem na odpočet daně", "{pln_ost}"),
]
SECTION_III = [
    ("30", "Trojstranný obchod: pořízení zboží prostřední osobou", "{tri_pozb}"),
    ("31", "Trojstranný obchod: dodání zboží prostřední osobou", "{tri_dozb}"),
    ("32", "Dovoz zboží osvobozený", "{dov_osv}"),
    ("33", "Oprava odpočtu daně u pohledávek za dlužníky v insolvenčním řízení (věřitel)",
     "{opr_verit}"),
    ("34", "Oprava odpočtu daně u pohledávek za dlužníky v insolvenčním řízení (dlužník)",
     "{opr_dluz}"),
]
SECTION_IV = [
    ("40", "Plnění od plátců v tuzemsku, základní sazba", "{pln23}", "{odp_tuz23_nar}",
     "{odp_tuz23}"),
    ("41", "Plnění od plátců v tuzemsku, snížená sazba", "{pln5}", "{odp_tuz5_nar}",
     "{odp_tuz5}"),
    ("42", "Dovoz zboží, správcem daně celní úřad", "{dov_cu}", "{odp_cu_nar}", "{odp_cu}"),
    ("43", "Plnění z ř. 3 až 13, základní sazba", "{nar_zdp23}", "{od_zdp23}",
     "{odkr_zdp23}"),
    ("44", "Plnění z ř. 3 až 13, snížená sazba", "{nar_zdp5}", "{od_zdp5}", "{odkr_zdp5}"),
    ("45", "Korekce odpočtů daně podle § 75, § 77, § 79 až 79c", "", "", ""),
    ("46", "Odpočet daně celkem", "", "{odp_sum_nar}", "{odp_sum_kr}"),
    ("47", "Hodnota pořízeného majetku podle § 4 odst. 4 písm. d) a e)", "{nar_maj}",
     "{od_maj}", "{odkr_maj}"),
]


def draw(form_title, version_note, wording):
    """wording: the labels of the lines this version words differently, by line number."""
    f = Form()
    # ---- page 1: header, taxpayer, section I and II
    f.text(1, 10, 10, 190, "PŘIZNÁNÍ K DANI Z PŘIDANÉ HODNOTY", 14, True, CENTRE)
    f.text(1, 10, 17, 190, form_title, 8, False, CENTRE)
    f.box(1, 10, 28, 95, "{c_ufo}", "Finančnímu úřadu pro")
    f.box(1, 110, 28, 90, "{c_pracufo}", "Územní pracoviště")
    f.box(1, 10, 40, 50, "CZ{dic}", "Daňové identifikační číslo")
    f.text(1, 65, 36, 30, "Typ přiznání:", 6)
    for dx, label in ((0, "řádné"), (26, "dodatečné"), (57, "opravné")):
        f.text(1, 74 + dx, 42, 20, label, 6)
        f.rect(1, 68 + dx, 41, 5, 5)
    f.text(1, 69, 41, 4, "{dapdph_forma}", 8, True)
    f.box(1, 10, 53, 30, "{mesic}", "Měsíc")
    f.box(1, 45, 53, 30, "{ctvrt}", "Čtvrtletí")
    f.box(1, 80, 53, 25, "{rok}", "Rok")
    f.box(1, 110, 53, 42, "{zdobd_od}", "Období od")
    f.box(1, 157, 53, 43, "{zdobd_do}", "do")
    f.box(1, 10, 65, 45, "{d_poddp}", "Datum vyhotovení")
    f.box(1, 60, 65, 45, "{d_zjist}", "Datum zjištění důvodů dodatečného")
    f.box(1, 110, 65, 22, "{kod_zo}", "Období příštího roku")
    f.text(1, 141, 66, 18, "plátce daně", 6)
    f.rect(1, 135, 65, 5, 5)
    f.text(1, 136, 65, 4, "{typ_platce}", 8, True)
    f.text(1, 171, 66, 25, "bez plnění", 6)
    f.rect(1, 165, 65, 5, 5)
    f.text(1, 166, 65, 4, "{trans}", 8, True)
    # The code's tag prints the activity's name from the code list.
    f.box(1, 10, 77, 190, "{c_okec}", "Hlavní ekonomická činnost")
    f.text(1, 10, 87, 190, "Údaje o plátci", 9, True)
    f.box(1, 10, 97, 60, "{prijmeni}", "Příjmení")
    f.box(1, 75, 97, 45, "{jmeno}", "Jméno")
    f.box(1, 125, 97, 25, "{titul}", "Titul")
    f.box(1, 155, 97, 45, "{zast_nazev}", "Název právnické osoby")
    f.box(1, 10, 109, 70, "{ulice}", "Ulice")
    f.box(1, 85, 109, 25, "{c_pop}", "Č. p./č. or.")
    f.box(1, 115, 109, 50, "{naz_obce}", "Obec")
    f.box(1, 170, 109, 30, "{psc}", "PSČ")
    f.box(1, 10, 121, 50, "{stat}", "Stát")
    f.box(1, 65, 121, 40, "{c_telef}", "Telefon")
    f.box(1, 110, 121, 90, "{email}", "E-mail")
    f.text(1, 10, 131, 190, "I. Zdanitelná plnění", 9, True)
    f.text(1, 130, 136, 35, "Základ daně", 7, False, RIGHT)
    f.text(1, 165, 136, 35, "Daň na výstupu", 7, False, RIGHT)
    y = 141
    for number, label, base, tax in SECTION_I:
        f.text(1, 10, y + 1, 8, number, 7)
        f.text(1, 18, y + 1, 110, label, 6)
        f.amount(1, 130, y, 35, base)
        f.amount(1, 165, y, 35, tax)
        y += 6
    f.text(1, 10, y + 3, 190, "II. Ostatní plnění a plnění s místem plnění mimo tuzemsko "
           "s nárokem na odpočet daně", 9, True)
    y += 9
    for number, label, base in SECTION_II:
        f.text(1, 10, y + 1, 8, number, 7)
        f.text(1, 18, y + 1, 145, wording.get(number, label), 6)
        f.amount(1, 165, y, 35, base)
        y += 6
    f.text(1, 10, 280, 190, version_note, 6)

    # ---- page 2: sections III to VI
    f.text(2, 10, 10, 190, "III. Dodatečné údaje", 9, True)
    y = 16
    for number, label, value in SECTION_III:
        f.text(2, 10, y + 1, 8, number, 7)
        f.text(2, 18, y + 1, 145, wording.get(number, label), 6)
        f.amount(2, 165, y, 35, value)
        y += 6
    f.text(2, 10, y + 3, 190, "IV. Nárok na odpočet daně", 9, True)
    y += 9
    f.text(2, 95, y, 35, "Základ daně", 7, False, RIGHT)
    f.text(2, 130, y, 35, "V plné výši", 7, False, RIGHT)
    f.text(2, 165, y, 35, "Krácený odpočet", 7, False, RIGHT)
    y += 5
    for number, label, base, full, reduced in SECTION_IV:
        f.text(2, 10, y + 1, 8, number, 7)
        f.text(2, 18, y + 1, 76, label, 6)
        if base:
            f.amount(2, 95, y, 35, base)
        f.amount(2, 130, y, 35, full)
        f.amount(2, 165, y, 35, reduced)
        y += 6
    f.text(2, 10, y + 3, 190, "V. Krácení nároku na odpočet daně", 9, True)
    y += 9
    f.text(2, 10, y + 1, 8, "50", 7)
    f.text(2, 18, y + 1, 110, "Osvobozená plnění bez nároku na odpočet daně", 6)
    f.amount(2, 165, y, 35, "{plnosv_kf}")
    y += 6
    f.text(2, 10, y + 1, 8, "52", 7)
    f.text(2, 18, y + 1, 100, "Koeficient (%) a odpočet v krácené výši", 6)
    f.amount(2, 130, y, 35, "{koef_p20_nov}")
    f.amount(2, 165, y, 35, "{odp_uprav_kf}")
    y += 6
    f.text(2, 10, y + 1, 8, "53", 7)
    f.text(2, 18, y + 1, 100, "Vypořádací koeficient (%) a změna odpočtu", 6)
    f.amount(2, 130, y, 35, "{koef_p20_vypor}")
    f.amount(2, 165, y, 35, "{vypor_odp}")
    y += 6
    f.text(2, 10, y + 3, 190, "VI. Výpočet daně", 9, True)
    y += 9
    for number, label, value in [
        ("61", "Vrácení daně podle § 84", "{dan_vrac}"),
        ("62", "Daň na výstupu celkem", "{dan_zocelk}"),
        ("63", "Odpočet daně celkem", "{odp_zocelk}"),
        ("64", "Vlastní daňová povinnost", "{dano_da}"),
        ("65", "Nadměrný odpočet", "{dano_no}"),
        ("66", "Rozdíl proti poslední známé dani (dodatečné přiznání)", "{dano}"),
    ]:
        f.text(2, 10, y + 1, 8, number, 7)
        f.text(2, 18, y + 1, 145, label, 6)
        f.amount(2, 165, y, 35, value)
        y += 6
    y += 4
    f.text(2, 10, y, 190, "Podpisová doložka", 9, True)
    y += 11
    f.box(2, 10, y, 15, "{zast_kod}", "Kód")
    f.box(2, 30, y, 60, "{zast_prijmeni}", "Příjmení osoby oprávněné k podpisu")
    f.box(2, 95, y, 45, "{zast_jmeno}", "Jméno")
    f.box(2, 145, y, 55, "{zast_dat_nar}", "Datum narození")
    y += 12
    f.box(2, 10, y, 60, "{zast_ic}", "IČ právnické osoby")
    f.box(2, 75, y, 60, "{zast_ev_cislo}", "Evidenční číslo osvědčení")
    f.box(2, 140, y, 60, "{opr_postaveni}", "Vztah k právnické osobě")
    return f


# Lines whose wording follows the law of the form's time: the corrections for claims against
# insolvent debtors (§ 44) gave way to those of uncollectable claims (§ 46, § 74a) on
# 1 April 2019, and mail-order sales to another member state to distance sales on
# 1 October 2021.
INSOLVENCE = {
    "33": "Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§ 44) – věřitel",
    "34": "Oprava výše daně u pohledávek za dlužníky v insolvenčním řízení (§ 44) – dlužník",
}
NEDOBYTNE = {
    "33": "Oprava výše daně u nedobytné pohledávky (§ 46 a násl.) – věřitel",
    "34": "Oprava odpočtu daně u nedobytné pohledávky (§ 74a) – dlužník",
}
NA_DALKU = {"24": "Prodej zboží na dálku do jiného členského státu (§ 8)"}

VERSIONS = [
    ("DPHDP3.xml", "Formulář DPHDP3, vzor č. 20", "Vzor č. 20 (do 31. 3. 2019)", INSOLVENCE),
    ("DPHDP3-21.xml", "Formulář DPHDP3, vzor č. 21", "Vzor č. 21 (od 1. 4. 2019)", NEDOBYTNE),
    ("DPHDP3-22.xml", "Formulář DPHDP3, vzor č. 22", "Vzor č. 22 (od 1. 12. 2020)", NEDOBYTNE),
    ("DPHDP3-23.xml", "Formulář DPHDP3, vzor č. 23", "Vzor č. 23 (od 1. 10. 2021)",
     {**NEDOBYTNE, **NA_DALKU}),
]

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources",
                          "templates")
    os.makedirs(folder, exist_ok=True)
    for name, title, note, wording in VERSIONS:
        draw(title, note, wording).save(os.path.join(folder, name))
