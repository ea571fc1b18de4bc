// The program's version: shown in the About box and compared with the
// version the maker publishes.
#pragma once

constexpr const char* RODO_VERSION = "1.40.13";

// What the About box says of the program's makers and terms.
constexpr const char* RODO_WEB_SITE = "https://rodo.example.org";
constexpr const char* RODO_DEVELOPER = "Vývojáři programu rodo <rodo@rodo.example.org>";
constexpr const char* RODO_COPYRIGHT = "(C) 2026 autoři programu rodo";
constexpr const char* RODO_LICENCE =
    "Program rodo smíte používat, šířit a upravovat podle licence, se kterou jste jej "
    "obdrželi.\n\nProgram se poskytuje tak, jak je, bez jakékoli záruky, i bez záruky "
    "prodejnosti nebo vhodnosti pro určitý účel. Za správnost účetnictví a daňových "
    "přiznání odpovídá uživatel.";
