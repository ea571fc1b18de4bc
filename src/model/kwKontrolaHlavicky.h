// The header of a document (invoice, receivable or liability) or of a cash or bank entry as
// its editor holds it at OK, the first thing in it that OK refuses, and the ids of its codes.
// The checks run in the order the user meets the fields; the editor shows the first problem
// at its field.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class DbModel;

class kwKontrolaHlavicky {
public:
    // Which editor: the texts of an empty register and of a missing rate differ.
    enum Formular { DOKLAD, PRIJEM_VYDEJ };
    // The field of a problem; ZADNE when the header is right.
    enum Pole { ZADNE, BANKA_POKLADNA, PREDKONTACE, DPH_DRUH, KURZ };

    struct Hlavicka {
        Formular formular = DOKLAD;
        // The register is a cash box (else a bank account) named by its code.
        bool pokladnou = true;
        wxString bankaPokladna;
        wxString predkontace;
        // A VAT payer's document names its VAT kind, valid on the VAT date (DPPD of a
        // received document, DUZP of an issued one).
        bool platce = false;
        wxString dphDruh;
        wxDateTime datumDph;
        bool prijaty = false;
        int menaId = MENA_CZK;
        wxString menaKod;
        // The rate of a foreign currency; NaN when the field holds no number.
        double kurz = 1.0;
    };

    struct Problem {
        Pole pole = ZADNE;
        // In Czech, as the user reads it.
        wxString text;
        explicit operator bool() const { return pole != ZADNE; }
    };

    static constexpr int MENA_CZK = 1;

    // The first problem of the header, or none.
    static Problem prvniProblem(DbModel& model, const Hlavicka& hlavicka);

    // The ids of the codes; -1 for a code that names nothing.
    static int pokladnaId(DbModel& model, const wxString& zkratka);
    static int bankaId(DbModel& model, const wxString& zkratka);
    static int predkontaceId(DbModel& model, const wxString& zkratka);
    static int dphDruhId(DbModel& model, const wxString& zkratka);
};
