#include "frame/Fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <stdexcept>

#include "vyhost/objects/Repository.h"

namespace vybench {

Baseline callocAndFree() {
    return {"calloc and free", [] {
                void* block = std::calloc(1, 1);
                benchmark::DoNotOptimize(block);
                std::free(block);
            }};
}

Array randomDoubles(std::size_t rows, std::size_t columns, unsigned seed) {
    const Array array = share(qaCreateDoubleMatrix(rows, columns, qaREAL));
    std::mt19937_64 random(seed);
    std::generate_n(static_cast<double*>(qaGetWritableData(array.get())), rows * columns,
                    [&] { return static_cast<double>(random() >> 11) * 0x1p-53; });
    return array;
}

Array doubleRow(std::initializer_list<double> numbers) {
    const Array array = share(qaCreateDoubleMatrix(1, numbers.size(), qaREAL));
    std::copy(numbers.begin(), numbers.end(), static_cast<double*>(qaGetWritableData(array.get())));
    return array;
}

Type::Type(const std::string& name) {
    using ovos::OvoTypeRepository;
    using ovos::internal::makeInterned;
    const ovos::OvoId id = makeInterned(("norvix.graphics.datatype." + name).c_str());
    type = OvoTypeRepository::getType(id);
    if (!type) throw std::invalid_argument("there is no type " + name);
    arrayConversion = OvoTypeRepository::getConversion(makeInterned("any"), id);
    textConversion = OvoTypeRepository::getConversion(makeInterned("asciiString"), id);
}

}  // namespace vybench
