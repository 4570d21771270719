#include "vyhost/services/Output.h"

#include <cstdio>
#include <sstream>

#include "vyhost/array/Array.h"
#include "vyhost/array/References.h"
#include "vyhost/array/Strings.h"
#include "vyhost/array/Text.h"
#include "vyhost/foundation/Unicode.h"

namespace services::io {
namespace {

class StandardOutput final : public NVSink {
public:
    void write(std::u16string_view text) override {
        const std::string bytes = rq::i18n::to_string(std::u16string(text));
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    }
    void flush() override { std::fflush(stdout); }
};

std::u16string element(const qaArray_tag* array) {
    if (!array) return u"[]";
    std::u16string text;
    if (qaIsChar(array) && qaGetM(array) <= 1)
        return text.append(u"'").append(matrix::get_ustring(array)).append(u"'");
    if (const auto* handle = qaGetFunctionHandle(array))
        return text.append(u"@").append(qaFunctionHandleToUString(handle));
    if (qaIsRealScalar(array) && !qaIsSparse(array)) {
        std::ostringstream number;
        number.imbue(std::locale::classic());
        number << qaGetScalar(array);
        return rq::i18n::to_ustring(number.str());
    }
    std::ostringstream shape;
    shape << '[';
    for (std::size_t i = 0; i < qaGetNumberOfDimensions(array); ++i)
        shape << (i ? "x" : "") << qaGetDimensions(array)[i];
    shape << ' ' << qaGetClassName(array) << ']';
    return rq::i18n::to_ustring(shape.str());
}

}  // namespace

NVSink::~NVSink() = default;
void NVSink::flush() {}

NVStream& NVStream::NVOut() {
    thread_local NVStream stream;
    return stream;
}

void NVStream::push(std::shared_ptr<NVSink> sink) { sinks_.push_back(std::move(sink)); }

void NVStream::pop() {
    if (!sinks_.empty()) sinks_.pop_back();
}

void NVStream::write(std::u16string_view text) {
    if (sinks_.empty()) {
        static StandardOutput standard;
        return standard.write(text);
    }
    sinks_.back()->write(text);
}

void NVStream::write(std::string_view text) { write(rq::i18n::to_ustring(std::string(text))); }

void NVStream::flush() {
    if (!sinks_.empty()) sinks_.back()->flush();
    std::fflush(stdout);
}

void legacy::ioPrintCellArray(const qaArray_tag* cell, int) {
    NVStream& out = NVStream::NVOut();
    if (!cell || !qaIsCell(cell)) return out.write(u"\n");
    const std::size_t rows = qaGetM(cell), columns = qaGetN(cell);
    if (rows == 0 || columns == 0) return out.write(u"    {}\n");
    for (std::size_t row = 0; row < rows; ++row) {
        std::u16string line;
        for (std::size_t column = 0; column < columns; ++column)
            line.append(u"    {")
                .append(element(qaGetCell(cell, column * rows + row)))
                .append(u"}");
        out.write(line.append(u"\n"));
    }
}

}  // namespace services::io
