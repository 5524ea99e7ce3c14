// The tower book.
#pragma once

namespace hg {

void OpenShowTowerUI();

} // namespace hg
