/*
 * Answers the print framework's questions about the firm from the open model, giving an empty
 * string for each of them while no model instance exists. It asks for PDF paths through the
 * program's own dialog.
 */
#include "gui/prints/FirmaPrintHost.h"

#include "gui/kwDialogs.h"
#include "model/DbModel.h"

wxString FirmaPrintHost::firmaNazev() const {
    const DbModel* model = DbModel::instance();
    return model ? model->firma().nazev() : wxString();
}

wxString FirmaPrintHost::firmaLogo() const {
    const DbModel* model = DbModel::instance();
    return model ? model->firmaLogo() : wxString();
}

wxString FirmaPrintHost::firmaRazitko() const {
    const DbModel* model = DbModel::instance();
    return model ? model->firmaRazitko() : wxString();
}

wxString FirmaPrintHost::askPdfPath(wxWindow* parent, const wxString& message,
                                    const wxString& fileName) {
    return kwDialogs::askPdfPath(parent, message, fileName);
}
