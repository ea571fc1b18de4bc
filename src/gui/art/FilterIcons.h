// The filter tools of the sortable tax lists: a funnel, and a funnel struck out.
#pragma once

// clang-format off
static const char* const tax_filter_xpm[] = {
"16 16 3 1",
"  c None",
". c #2A4D7A",
"+ c #8FB3E0",
"                ",
" .............. ",
" .++++++++++++. ",
"  .++++++++++.  ",
"   .++++++++.   ",
"    .++++++.    ",
"     .++++.     ",
"      .++.      ",
"      .++.      ",
"      .++.      ",
"      .++.      ",
"      .++.      ",
"      .++..     ",
"      .++..     ",
"       ...      ",
"                "};

static const char* const tax_filter_clear_xpm[] = {
"16 16 4 1",
"  c None",
". c #2A4D7A",
"+ c #8FB3E0",
"x c #C0392B",
"                ",
" ..............x",
" .++++++++++++xx",
"  .++++++++++xx ",
"   .++++++++xx  ",
"    .++++++xx   ",
"     .++++xx    ",
"      .++xx     ",
"      .+xx.     ",
"      .xx+.     ",
"     xx.++.     ",
"    xx .++.     ",
"   xx  .++..    ",
"  xx   .++..    ",
" xx     ...     ",
"xx              "};
// clang-format on
