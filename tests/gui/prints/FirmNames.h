// Firm names as Czech firms are named, of the lengths a print's page header must hold:
// a short one, one of 48 characters with an "&" and one of 75 characters.
#pragma once

struct FirmName {
    const char* id;
    const char* nazev; // UTF-8
};

inline constexpr FirmName FIRM_NAMES[] = {
    {"kratky", "Pekárna Dvořák s.r.o."},
    {"48", "Elektromontáže Dvořák & Kratochvíl, spol. s r.o."},
    {"75", "Krajská správa a údržba silnic Středočeského kraje, příspěvková organizace"},
};
