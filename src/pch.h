// Precompiled header: the toolkit and database wrapper headers every unit uses.
#pragma once

#include <wx/wx.h>
#include <wx/wxsqlite3.h>
#include <wx/dynarray.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/fileconf.h>

#include <map>
#include <memory>
#include <vector>
