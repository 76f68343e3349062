/*
 * Holds one process-wide translation hook in an atomic pointer and sends texts through it when one
 * is set.
 */
#include "core/translate.h"

#include <atomic>

namespace marblix {

namespace {
std::atomic<TranslateHook> hook{nullptr};
}

void setTranslateHook(TranslateHook h) {
    hook.store(h);
}

std::string translateText(const char* context, const char* source) {
    const TranslateHook h = hook.load();
    return h ? h(context, source) : std::string(source);
}

} // namespace marblix
