/*
 * Holds the page identifier a navigation tree node carries.
 */
#include "NavigationItemData.h"

NavigationItemData::NavigationItemData(NAVIGATION navigation) : m_navigation(navigation) {}
