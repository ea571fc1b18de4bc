// The start page: the open firm and its current accounting year. It is shown
// for the navigation tree's root and its group nodes.
#pragma once

#include "kwPage.h"

#include "model/kwSqliteConnection.h"

#include <optional>

class wxBoxSizer;
class wxHtmlWindow;

class HomePage : public kwPage {
public:
    explicit HomePage(wxWindow* parent);

    // Rebuilds the text for every change except those of assets and stock,
    // which the page does not show; a hidden page rebuilds it once shown again.
    void updateData(int code) override;
    // Composes the text from the model and shows it.
    void fillInfo();
    // How many times the text was composed from the model.
    int compositions() const { return m_compositions; }

protected:
    void refreshData() override;

private:
    // What the shown text was composed from: the file's rows, the model, the year and
    // the application date (which decides what is overdue).
    struct Source {
        const void* model = nullptr;
        kwSqliteConnection::Stamp stamp;
        int rok = 0;
        wxString datum;
        int dbmodel = 0;
        bool operator==(const Source& other) const {
            return model == other.model && stamp == other.stamp && rok == other.rok &&
                   datum == other.datum && dbmodel == other.dbmodel;
        }
    };
    // None when there is no model or a transaction is open.
    static std::optional<Source> currentSource();

    wxBoxSizer* m_sizer;
    wxHtmlWindow* m_html;
    // The source of the shown text; none when the text may not be what the model holds.
    std::optional<Source> m_source;
    int m_compositions = 0;

    wxDECLARE_CLASS(HomePage);
};
