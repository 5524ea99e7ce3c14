#include "startup/RecordWiring.h"

namespace hg {

void ConnectRecord() {} // TODO

} // namespace hg
