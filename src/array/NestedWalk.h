#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace graphics::datatype {

/// What a walk does after visiting a node.
enum class Step {
    stop,     ///< Ends the walk: it answers false.
    pass,     ///< Goes on to the next node without looking into this one.
    descend,  ///< Goes on to this node's children, then to the next node.
};

/// Visits `root` and the nodes below it depth first, each node before its children and the
/// children in order, as a function that calls itself for each child would; but the nodes not yet
/// finished are kept on the heap, so that the stack does not grow with the depth of nesting, and
/// arrays nested a million deep can be walked on a thread's smallest stack.
///
/// `visit(node)` gives a `Step`; `child(node, i)` gives the node's child at position i, or nothing
/// once i is past the last. A node is any copyable value, such as an array, or a pair of arrays
/// walked side by side. True unless a visit stopped the walk.
template <class Node, class Visit, class Child>
bool walkNested(const Node& root, Visit visit, Child child) {
    struct Open {
        Node node;
        std::size_t next = 0;
    };
    std::vector<Open> open;
    for (std::optional<Node> node = root;;) {
        if (node) {
            const Step step = visit(*node);
            if (step == Step::stop) return false;
            if (step == Step::descend) open.push_back({std::move(*node)});
        }
        if (open.empty()) return true;
        Open& innermost = open.back();
        node = child(innermost.node, innermost.next++);
        if (!node) open.pop_back();
    }
}

}  // namespace graphics::datatype
