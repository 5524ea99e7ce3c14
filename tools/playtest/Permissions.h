// Root may write anywhere; a fault that needs a read-only folder has it give that up first.
#pragma once

namespace hg {

// From now on this process heeds the permissions of files and folders, also as root.
void HeedPermissions();

} // namespace hg
