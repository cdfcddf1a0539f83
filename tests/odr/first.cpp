// One half of a fault that must not go unnoticed: second.cpp has another type of the same name.
#include <string>

namespace tilepop::odrExample {

struct Entry {
    std::string name;
    int count = 0;
};

Entry copyOfFirst(const Entry& entry) {
    return entry;
}

}  // namespace tilepop::odrExample
