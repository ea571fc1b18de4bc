// How the journal books classify an entry: cash or bank, receipt or expense,
// tax-relevant or not, and its journal column. The answers are asked of the
// data layer once per posting template and cash register, so a book of a busy
// year does not query the file three times per row.
#pragma once

#include <map>

class Denik;

class kwDenikKind {
public:
    bool isPokladna(const Denik& entry);
    bool isPrijem(const Denik& entry);
    bool isDanovy(const Denik& entry);
    // The journal column number of the entry's posting template.
    int sloupec(const Denik& entry);

private:
    struct Template {
        bool prijem;
        bool danovy;
        int sloupec;
    };
    const Template& templateOf(const Denik& entry);

    std::map<int, Template> m_templates;
    std::map<int, bool> m_pokladny;
};
