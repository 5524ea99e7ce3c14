// The tables under res/config, read when first needed. docs/formats/tables.md describes them.
#pragma once

#include "core/Config.h"

namespace hg::Tables {

// Each has a child for each type. A table that cannot be read is logged and stays empty.
const ConfigNode& Towers(); // with the heroes and their weapons
const ConfigNode& Monsters();
const ConfigNode& Buildings();
const ConfigNode& Homes();
const ConfigNode& Fruits();
const ConfigNode& Buffs();
const ConfigNode& Themes();

// Throws ConfigError at the first value with which no battle could be played.
void Check();
// The same for rows in the form of one table, such as "monsters".
void CheckRows(std::string_view table, const ConfigNode& rows);

} // namespace hg::Tables
