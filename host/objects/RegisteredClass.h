#pragma once

#include <memory>

#include "vyhost/objects/Class.h"

namespace vyhost {

/// A registry's hold on a class. Objects hold their class too, so they may outlive the engine.
class RegisteredClass {
public:
    static std::unique_ptr<RegisteredClass> define(ovos::OvoId name,
                                                   std::unique_ptr<ovos::OvoClassInfo> info) {
        ovos::OvoClassInfo& description = *info;
        auto registered = std::make_unique<RegisteredClass>(
            std::make_shared<ovos::OvoClass>(name, std::move(info)));
        description.initializeClass(registered->class_.get());
        return registered;
    }

    explicit RegisteredClass(std::shared_ptr<ovos::OvoClass> held) : class_(std::move(held)) {}
    /// An enumeration and its members hold each other, and would otherwise never be freed.
    ~RegisteredClass() { class_->members_.clear(); }

    const ovos::OvoClass& get() const { return *class_; }

private:
    std::shared_ptr<ovos::OvoClass> class_;
};

}  // namespace vyhost
