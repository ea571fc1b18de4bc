/*
 * Answers the classification questions of the book prints, caching each data-layer answer in a map
 * keyed by register id or by posting template id. The first question about a template reads its
 * receipt flag, tax flag and journal column together, so later questions about any entry with that
 * template are served from the map. The caches last as long as the object, so data changed in the
 * meantime is not seen.
 */
#include "gui/prints/kwDenikKind.h"

#include "model/DbModel.h"

bool kwDenikKind::isPokladna(const Denik& entry) {
    const int id = entry.pokladnaid();
    auto found = m_pokladny.find(id);
    if (found == m_pokladny.end())
        found = m_pokladny.emplace(id, DbModel::instance()->hasPokladna(id)).first;
    return found->second;
}

bool kwDenikKind::isPrijem(const Denik& entry) { return templateOf(entry).prijem; }

bool kwDenikKind::isDanovy(const Denik& entry) { return templateOf(entry).danovy; }

int kwDenikKind::sloupec(const Denik& entry) { return templateOf(entry).sloupec; }

const kwDenikKind::Template& kwDenikKind::templateOf(const Denik& entry) {
    const int id = entry.predkontaceid();
    auto found = m_templates.find(id);
    if (found == m_templates.end()) {
        DbModel* model = DbModel::instance();
        Template t{model->isPredkontacePrijem(id), model->isPredkontaceDanova(id),
                   model->getPredkontace(id).deniksloupecid()};
        found = m_templates.emplace(id, t).first;
    }
    return found->second;
}
