// The program's version: shown in the About box and compared with the
// version the maker publishes.
#pragma once

constexpr const char* RODO_VERSION = "1.40.13";
