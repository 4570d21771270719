#pragma once

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "vyhost/Export.h"

namespace ovos {

/// Thrown by `nextElement` past the end.
struct VYHOST_API ENoElements : std::exception {
    const char* what() const noexcept override;
};

/// A one-way iterator.
template <class T>
class EnumerationUtil {
public:
    virtual ~EnumerationUtil() = default;
    virtual bool hasMoreElements() const = 0;
    virtual T nextElement() = 0;
};

/// An iterator over the elements of a list, in order.
template <class T>
class ListedEnumeration : public EnumerationUtil<T> {
public:
    explicit ListedEnumeration(std::vector<T> elements) : elements_(std::move(elements)) {}
    bool hasMoreElements() const override { return next_ < elements_.size(); }
    /// Only while there are more.
    T nextElement() override { return elements_[next_++]; }

private:
    std::vector<T> elements_;
    std::size_t next_ = 0;
};

/// A counted reference to an iterator; copies share its position.
template <class T>
class Enumeration {
public:
    /// Has no elements.
    Enumeration() = default;
    /// Takes the iterator.
    explicit Enumeration(EnumerationUtil<T>* iterator) : iterator_(iterator) {}
    explicit Enumeration(std::vector<T> elements)
        : iterator_(std::make_shared<ListedEnumeration<T>>(std::move(elements))) {}

    bool hasMoreElements() const { return iterator_ && iterator_->hasMoreElements(); }
    T nextElement() {
        if (!hasMoreElements()) throw ENoElements();
        return iterator_->nextElement();
    }

private:
    std::shared_ptr<EnumerationUtil<T>> iterator_;
};

}  // namespace ovos
