// "Seznam dokladů DPH": the VAT documents of a month, a quarter or a range of days, by
// group of VAT-return lines, previewed as a print or exported as CSV. It writes nothing
// to the firm file.
#pragma once

#include "model/DocumentRecords.h"

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/dialog.h>

#include <functional>

class wxBoxSizer;
class wxButton;
class wxChoice;
class wxDateEvent;
class wxDatePickerCtrl;
class wxRadioButton;

enum SeznamDphDialogId {
    ID_SEZNAMDPH_MESIC = 6164,
    ID_SEZNAMDPH_CTVRTLETI = 6165,
    ID_SEZNAMDPH_ODDO = 6166,
    ID_SEZNAMDPH_OD = 6167,
    ID_SEZNAMDPH_DO = 6168,
    ID_SEZNAMDPH_TISK = 6169,
    ID_SEZNAMDPH_EXPORT = 6170,
};

class SeznamDphDialog : public wxDialog {
public:
    SeznamDphDialog();
    explicit SeznamDphDialog(wxWindow* parent);

    // The chosen period, both days included; month (1–12) and quarter (1–4) are 0 when
    // not chosen.
    struct Period {
        int month = 0;
        int quarter = 0;
        int year = 0;
        wxDateTime from;
        wxDateTime to;
    };
    Period period() const;
    // Writes the CSV of the period to the path; false, with the user told, when it could not.
    bool exportTo(const wxString& path, const wxDateTime& from, const wxDateTime& to);
    // The CSV block of one group of return lines for the period; empty without documents.
    static wxString createRowsForRadky(const wxArrayString& keys, const wxDateTime& from,
                                       const wxDateTime& to, const wxString& title,
                                       const wxString& radek);
    // The CSV header line of a rate layout.
    static wxString createHeader(const kwDphForDokladArray& layout);

    void OnOk(wxCommandEvent& event);
    void OnMesic(wxCommandEvent& event);
    void OnCtvrtleti(wxCommandEvent& event);
    void OnOddo(wxCommandEvent& event);
    void OnOd(wxDateEvent& event);
    void OnDo(wxDateEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);

private:
    void createControls();
    void enablePeriod(bool mesic, bool ctvrtleti, bool oddo);
    // Tells the user when the period has no VAT document, or the file cannot be read;
    // false then.
    bool hasDoklady(const Period& chosen);
    // Runs a read of the documents; a file that cannot be read is told.
    bool readDoklady(const std::function<void()>& reader);

    wxBoxSizer* m_sizer;
    wxRadioButton* m_mesicOption;
    wxChoice* m_mesic;
    wxChoice* m_mesicRok;
    wxRadioButton* m_ctvrtletiOption;
    wxChoice* m_ctvrtleti;
    wxChoice* m_ctvrtletiRok;
    wxButton* m_tisk;
    wxButton* m_export;
    wxRadioButton* m_oddoOption;
    wxDatePickerCtrl* m_od;
    wxDatePickerCtrl* m_do;

    wxDECLARE_DYNAMIC_CLASS(SeznamDphDialog);
    wxDECLARE_EVENT_TABLE();
};
