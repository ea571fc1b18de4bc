// The print-template editor: the template's page drawn to scale beside the list
// of its elements, with commands to open, save, clear and preview the template,
// edit its page settings and add, edit, copy and delete its elements.
#pragma once

#include "print/Document.h"

#include <wx/dialog.h>

class kwToolBar;
class wxBoxSizer;
class wxListBox;
class wxPanel;

class TemplateEditor : public wxDialog {
public:
    TemplateEditor();
    explicit TemplateEditor(wxWindow* parent);

    // Replace the edited template by the program's template for a VAT payer or
    // for a firm that is not one.
    void createPlatceTemplate();
    void createNeplataceTemplate();

    enum {
        ID_DOKUMENT = wxID_HIGHEST + 3200,
        ID_ADD_ELEMENT,
        ID_EDIT_ELEMENT,
        ID_COPY_ELEMENT,
        ID_DELETE_ELEMENT
    };

protected:
    void fillList();
    void setSelectedId(long index);
    void enableTools();
    // Writes the template to its file, or asks for one; false when nothing was written.
    bool save();
    bool saveAs();
    // Tells the user and answers true when the template is too large to be read again.
    bool refuseTooLarge();
    // With unsaved changes: asks whether to save them first. False when the user
    // cancels or the save did not happen, so nothing may be dropped.
    bool mayDropChanges();

    void addLine();
    void addText();
    void addParagraph();
    void addTableRow();
    void addImage();
    void addRectangle();
    template <class Dialog, class E> void editElement(bool copy);
    template <class Dialog> void addElement(Dialog& dialog);

    void OnPaint(wxPaintEvent& event);
    void drawMargins(wxDC* dc, double scale);
    void drawHeader(wxDC* dc, double scale);
    void drawFooter(wxDC* dc, double scale);
    void drawElements(wxDC* dc, double scale, const kwElementsArray& elements, int top, int height);

    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnPreview(wxCommandEvent& event);
    void OnDocumentProperties(wxCommandEvent& event);
    void OnAddElement(wxCommandEvent& event);
    void OnEditElement(wxCommandEvent& event);
    void OnCopyElement(wxCommandEvent& event);
    void OnDeleteElement(wxCommandEvent& event);
    void OnItemSelected(wxCommandEvent& event);
    void OnItemActivated(wxCommandEvent& event);
    void OnItemRightClick(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);

    wxBoxSizer* m_sizer = nullptr;
    kwToolBar* m_toolBar = nullptr;
    wxPanel* m_page = nullptr;
    wxListBox* m_list = nullptr;
    long m_selected = -1;
    Document m_document;
    bool m_changed = false;
    wxString m_path;

    wxDECLARE_DYNAMIC_CLASS(TemplateEditor);
    wxDECLARE_EVENT_TABLE();
};
