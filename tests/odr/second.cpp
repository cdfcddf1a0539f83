// The other half of the fault in first.cpp.
#include <string>

namespace tilepop::odrExample {

struct Entry {
    std::string name;
    std::string note;
};

Entry copyOfSecond(const Entry& entry) {
    return entry;
}

}  // namespace tilepop::odrExample
