// The currency rows of a document or payment form: the currency choice, its rate with the
// button that downloads the day's rate from the central bank, and the amount in the foreign
// currency beside the amount in crowns, each computed from the other through the rate. A form
// takes the rows it has; the rate row and the foreign amount are shown for a foreign
// currency only.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

class ValueCtrl;
class kwFormGrid;
class kwMenaChoice;
class wxBitmapButton;
class wxStaticText;
class wxWindow;

class kwMenaKurz {
public:
    // The window ids of the fields; the dialog's calculateValues() hears the amounts' keys by
    // them.
    struct Ids {
        int mena;
        int kurz;
        int kurzDownload;
        int castkaCizi;
        int castka;
    };
    static constexpr int KURZ_DESETINNA_MISTA = 6;

    kwMenaKurz(wxWindow* parent, const Ids& ids);

    // The row "Měna" with the currency choice.
    kwMenaChoice* addMena(kwFormGrid& rows);
    // The row "Kurz" with the download button beside the rate; buttonFlag aligns the button.
    void addKurz(kwFormGrid& rows, int buttonFlag = 0);
    // The rows of the foreign amount, labelled ciziLabel, and of the amount in crowns.
    void addCastky(kwFormGrid& rows, const wxString& ciziLabel);

    ValueCtrl* kurzCtrl() const { return m_kurzCtrl; }
    ValueCtrl* castkaCiziCtrl() const { return m_castkaCiziCtrl; }
    ValueCtrl* castkaCtrl() const { return m_castkaCtrl; }
    wxStaticText* castkaCiziLabel() const { return m_castkaCiziLabel; }
    wxBitmapButton* kurzDownload() const { return m_kurzDownload; }

    // The values the fields are bound to.
    double& kurz() { return m_kurz; }
    double& castkaCizi() { return m_castkaCizi; }
    double& castka() { return m_castka; }
    double kurz() const { return m_kurz; }
    double castkaCizi() const { return m_castkaCizi; }
    double castka() const { return m_castka; }

    // Shows or hides the rate row and the foreign amount's row.
    void showCizi(bool cizi);
    // The stored rate of the currency on the day (0 when none is stored) into the field, and
    // the download offered while the day's own rate is missing.
    void takeKurz(const wxString& kod, const wxDateTime& datum);
    // Whether the day's own rate may still be downloaded.
    void enableDownload(const wxString& kod, const wxDateTime& datum);
    // The button: downloads the rates of the day unless the day's own is stored, tells the
    // user what went wrong or which older rate is used, and shows the rate taken; false when
    // nothing was downloaded.
    bool download(const wxString& kod, const wxDateTime& datum);
    // After a key in the field with the id: the amount in crowns gives the foreign amount,
    // the rate or the foreign amount give the crowns.
    void prepocet(int id);
    // Shows all three bound values.
    void showValues();

private:
    wxWindow* m_parent;
    Ids m_ids;
    double m_kurz;
    double m_castkaCizi;
    double m_castka;
    kwMenaChoice* m_mena;
    wxStaticText* m_kurzLabel;
    ValueCtrl* m_kurzCtrl;
    wxBitmapButton* m_kurzDownload;
    wxStaticText* m_castkaCiziLabel;
    ValueCtrl* m_castkaCiziCtrl;
    ValueCtrl* m_castkaCtrl;
};
