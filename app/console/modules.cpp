/*
 * Expands console/modules.def twice, first declaring each listed module's function, then calling
 * them in list order.
 */
#include "console/console.hpp"

namespace fl::console {

#define FL_CONSOLE_MODULE(name) void name##_module(Console& console);
#include "console/modules.def"
#undef FL_CONSOLE_MODULE

void add_modules([[maybe_unused]] Console& console) {
#define FL_CONSOLE_MODULE(name) name##_module(console);
#include "console/modules.def"
#undef FL_CONSOLE_MODULE
}

}  // namespace fl::console
