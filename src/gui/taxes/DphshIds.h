// Window ids of the EC sales list wizard's pages.
#pragma once

enum DphshId {
    ID_SH_PRIZNANI = 6406,
    ID_SH_MESIC = 6407,
    ID_SH_CTVRTLETI = 6408,
    ID_SH_RADNE = 6409,
    ID_SH_NASLEDNE = 6410,
    ID_SH_ADD = 6411,
    ID_SH_EDIT = 6412,
    ID_SH_DELETE = 6413,
    ID_SH_LIST = 6414,
    ID_SH_RELOAD = 6415,
    ID_SH_PRINT = 6416,
    ID_SH_EXPORT = 6417,
};
