// The program's version: shown in the About box and compared with the
// version the maker publishes.
#pragma once

constexpr const char* RODO_VERSION = "1.40.13";

// What the About box says of the program's makers and terms; their web address and
// e-mail come from the settings or the build (kwSettings::aboutWeb, aboutEmail).
constexpr const char* RODO_DEVELOPER = "Vývojáři programu rodo";
constexpr const char* RODO_COPYRIGHT = "(C) 2026 autoři programu rodo";
constexpr const char* RODO_LICENCE =
    "Program rodo smíte používat, šířit a upravovat podle licence, se kterou jste jej "
    "obdrželi.\n\nProgram se poskytuje tak, jak je, bez jakékoli záruky, i bez záruky "
    "prodejnosti nebo vhodnosti pro určitý účel. Za správnost účetnictví a daňových "
    "přiznání odpovídá uživatel.";
