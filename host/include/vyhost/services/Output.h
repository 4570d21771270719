#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vyhost/Export.h"

struct qaArray_tag;

namespace services::io {

/// Where printed text goes.
class VYHOST_API NVSink {
public:
    virtual ~NVSink();
    virtual void write(std::u16string_view text) = 0;
    virtual void flush();
};

/// Keeps what is printed to it.
class VYHOST_API NVStringSink final : public NVSink {
public:
    void write(std::u16string_view text) override { text_ += text; }
    const std::u16string& getUnicodeString() const { return text_; }

private:
    std::u16string text_;
};

/// The host's command-line output. Each thread has its own stack of sinks, with the process's
/// standard output at the bottom; text goes to the top one.
class VYHOST_API NVStream {
public:
    static NVStream& NVOut();

    void push(std::shared_ptr<NVSink> sink);
    /// Leaves the standard output in place.
    void pop();

    void write(std::u16string_view text);
    /// UTF-8.
    void write(std::string_view text);
    void flush();

private:
    std::vector<std::shared_ptr<NVSink>> sinks_;
};

namespace legacy {

/// Prints a cell array as the command line shows it: each element in braces after four blanks,
/// one line a row, ending in a new line.
VYHOST_API void ioPrintCellArray(const qaArray_tag* cell, int);

}  // namespace legacy
}  // namespace services::io
