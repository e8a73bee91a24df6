#include "play/background_thread.h"

#include <sys/resource.h>
#include <unistd.h>

namespace ventora {

void LowerThisThreadsPriority() {
    // On Linux a nice value belongs to the thread; refused, the thread keeps the usual priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}

} // namespace ventora
