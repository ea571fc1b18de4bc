// Indexes of the columns the model filters and joins on: the foreign keys of
// payments, lines, movements, depreciation, trips and stocktaking lines, and
// the journal's year, register and account. New files get them with the
// tables; the table checks create any that a file lacks (a rebuilt table loses
// its indexes with the old copy). An index is only ever created when missing.
// The indexes of lines by document carry the line total too, so that the
// document totals of every open are summed from the index alone.
#include "model/schema/SchemaTables.h"

const char* sqlite_indexes[] = {
    "CREATE INDEX IF NOT EXISTS idx_denik_obdobirok ON denik(obdobirok, datum)",
    "CREATE INDEX IF NOT EXISTS idx_denik_pokladnaid ON denik(pokladnaid)",
    "CREATE INDEX IF NOT EXISTS idx_denik_bankaid ON denik(bankaid)",
    "CREATE INDEX IF NOT EXISTS idx_denik_predkontaceid ON denik(predkontaceid)",
    "CREATE INDEX IF NOT EXISTS idx_faktura_obdobirok ON faktura(obdobirok)",
    "CREATE INDEX IF NOT EXISTS idx_faktura_protistranaid ON faktura(protistranaid)",
    "CREATE INDEX IF NOT EXISTS idx_zavpoh_obdobirok ON zavpoh(obdobirok)",
    "CREATE INDEX IF NOT EXISTS idx_zavpoh_protistranaid ON zavpoh(protistranaid)",
    "CREATE INDEX IF NOT EXISTS idx_fapolozka_fakturaid ON fapolozka(fakturaid, celkem)",
    "CREATE INDEX IF NOT EXISTS idx_fapolozka_zavpohid ON fapolozka(zavpohid, celkem)",
    "CREATE INDEX IF NOT EXISTS idx_fapolozka_zasobaid ON fapolozka(zasobaid)",
    "CREATE INDEX IF NOT EXISTS idx_uhrada_fakturaid ON uhrada(fakturaid)",
    "CREATE INDEX IF NOT EXISTS idx_uhrada_zavpohid ON uhrada(zavpohid)",
    "CREATE INDEX IF NOT EXISTS idx_uhrada_denikid ON uhrada(denikid)",
    "CREATE INDEX IF NOT EXISTS idx_pohybzasob_zasobaid ON pohybzasob(zasobaid, obdobirok)",
    "CREATE INDEX IF NOT EXISTS idx_pohybzasob_fakturaid ON pohybzasob(fakturaid)",
    "CREATE INDEX IF NOT EXISTS idx_pohybzasob_inventuraid ON pohybzasob(inventuraid)",
    "CREATE INDEX IF NOT EXISTS idx_zasoba_skladid ON zasoba(skladid)",
    "CREATE INDEX IF NOT EXISTS idx_ivpolozka_inventuraid ON ivpolozka(inventuraid)",
    "CREATE INDEX IF NOT EXISTS idx_odpis_majetekid ON odpis(majetekid)",
    "CREATE INDEX IF NOT EXISTS idx_jizda_vozidloid ON jizda(vozidloid)",
    "CREATE INDEX IF NOT EXISTS idx_jizda_ridicid ON jizda(ridicid)",
    "CREATE INDEX IF NOT EXISTS idx_kontakt_adresaid ON kontakt(adresaid)",
    nullptr,
};
