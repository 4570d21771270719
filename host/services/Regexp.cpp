#include "vyhost/services/Regexp.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "vyhost/foundation/Unicode.h"

namespace {

struct Malformed : std::exception {};

/// The most steps that counted repetition may grow a program to.
constexpr std::size_t maxSteps = 100'000;

struct CharacterSet {
    using Range = std::pair<char16_t, char16_t>;

    bool contains(char16_t c) const {
        const bool letter = (c | 0x20) >= u'a' && (c | 0x20) <= u'z';
        const auto otherCase = static_cast<char16_t>(letter ? c ^ 0x20 : c);
        return negated != std::ranges::any_of(ranges, [&](Range range) {
                   return (range.first <= c && c <= range.second) ||
                          (range.first <= otherCase && otherCase <= range.second);
               });
    }

    std::vector<Range> ranges;
    bool negated = false;
};

/// A state of the automaton. Targets are relative, so a run of steps can be moved and copied.
struct Step {
    enum Kind { Consume, Jump, Fork, AtStart, AtEnd } kind;
    /// The index of the set to consume, or the distance to the target. `Fork` also goes on.
    std::ptrdiff_t operand = 0;
};

struct Program {
    std::vector<Step> steps;
    std::vector<CharacterSet> sets;
};

/// The ranges of what follows a backslash.
std::vector<CharacterSet::Range> escapedRanges(char16_t c) {
    switch (c) {
        case u'd':
            return {{u'0', u'9'}};
        case u'D':
            return {{0, u'/'}, {u':', 0xFFFF}};
        case u's':
            return {{u'\t', u'\r'}, {u' ', u' '}};
        case u'S':
            return {{0, 8}, {14, 31}, {u'!', 0xFFFF}};
        case u'w':
            return {{u'0', u'9'}, {u'A', u'Z'}, {u'_', u'_'}, {u'a', u'z'}};
        case u'W':
            return {{0, u'/'}, {u':', u'@'}, {u'[', u'^'}, {u'`', u'`'}, {u'{', 0xFFFF}};
    }
    const std::size_t control = std::u16string_view(u"fnrtv").find(c);
    if (control != std::u16string_view::npos) {
        c = u"\f\n\r\t\v"[control];
    } else if (CharacterSet{{{u'0', u'9'}, {u'a', u'z'}}}.contains(c)) {
        throw Malformed();
    }
    return {{c, c}};
}

class Compiler {
public:
    explicit Compiler(std::u16string_view pattern) : rest_(pattern) {}

    Program compile() && {
        while (!rest_.empty()) readElement();
        if (groups_.size() != 1) throw Malformed();
        closeGroup();
        return {std::move(steps_), std::move(sets_)};
    }

private:
    struct Group {
        std::ptrdiff_t start = 0;
        std::ptrdiff_t branchStart = 0;
        /// The jumps that end the earlier branches.
        std::vector<std::ptrdiff_t> exits;
    };

    std::ptrdiff_t here() const { return std::ssize(steps_); }

    char16_t take() {
        if (rest_.empty()) throw Malformed();
        const char16_t c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool skip(std::u16string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    void readElement() {
        std::ptrdiff_t start = here();
        switch (const char16_t c = take()) {
            case u'*':
            case u'+':
            case u'?':
            case u'{':
                throw Malformed();
            case u'^':
                return steps_.push_back({Step::AtStart});
            case u'$':
                return steps_.push_back({Step::AtEnd});
            case u'|':
                return startBranch();
            case u'(':
                skip(u"?:");
                return groups_.push_back({start, start});
            case u')':
                if (groups_.size() == 1) throw Malformed();
                start = closeGroup();
                break;
            case u'.':
                consume({.negated = true});
                break;
            case u'[':
                consume(readSet());
                break;
            case u'\\':
                consume({escapedRanges(take())});
                break;
            default:
                consume({{{c, c}}});
        }
        readQuantifier(start);
    }

    void consume(CharacterSet set) {
        steps_.push_back({Step::Consume, std::ssize(sets_)});
        sets_.push_back(std::move(set));
    }

    void startBranch() {
        Group& group = groups_.back();
        steps_.insert(steps_.begin() + group.branchStart,
                      {Step::Fork, here() - group.branchStart + 2});
        group.exits.push_back(here());
        steps_.push_back({Step::Jump});
        group.branchStart = here();
    }

    std::ptrdiff_t closeGroup() {
        const Group group = std::move(groups_.back());
        groups_.pop_back();
        for (const std::ptrdiff_t exit : group.exits) steps_.begin()[exit].operand = here() - exit;
        return group.start;
    }

    std::vector<CharacterSet::Range> readSetMember() {
        if (skip(u"\\")) return escapedRanges(take());
        const char16_t c = take();
        return {{c, c}};
    }

    CharacterSet readSet() {
        CharacterSet set{.negated = skip(u"^")};
        do {
            auto member = readSetMember();
            if (!rest_.starts_with(u"-]") && skip(u"-")) {
                const auto last = readSetMember();
                const auto single = [](const auto& m) { return m[0].first == m.back().second; };
                if (!single(member) || !single(last) || last < member) throw Malformed();
                member[0].second = last[0].second;
            }
            set.ranges.insert(set.ranges.end(), member.begin(), member.end());
        } while (!skip(u"]"));
        return set;
    }

    std::optional<std::size_t> readCount() {
        std::optional<std::size_t> count;
        while (!rest_.empty() && rest_.front() >= u'0' && rest_.front() <= u'9') {
            count = count.value_or(0) * 10 + static_cast<std::size_t>(take() - u'0');
            if (count > maxSteps) throw Malformed();
        }
        return count;
    }

    void readQuantifier(std::ptrdiff_t start) {
        if (skip(u"*")) {
            repeat(start, 0, std::nullopt);
        } else if (skip(u"+")) {
            repeat(start, 1, std::nullopt);
        } else if (skip(u"?")) {
            repeat(start, 0, 1);
        } else if (skip(u"{")) {
            const auto least = readCount();
            const auto most = skip(u",") ? readCount() : least;
            if (!least || !skip(u"}") || most.value_or(*least) < *least) throw Malformed();
            repeat(start, *least, most);
        } else {
            return;
        }
        // Being lazy changes where a match ends, not whether there is one.
        skip(u"?");
    }

    void repeat(std::ptrdiff_t start, std::size_t least, std::optional<std::size_t> most) {
        const std::vector<Step> body(steps_.begin() + start, steps_.end());
        const std::ptrdiff_t length = std::ssize(body);
        steps_.erase(steps_.begin() + start, steps_.end());
        const std::size_t copies = most.value_or(std::max<std::size_t>(least, 1));
        for (std::size_t i = 0; i < copies; ++i) {
            if (i > 0 && steps_.size() > maxSteps) throw Malformed();
            if (i >= least) steps_.push_back({Step::Fork, length + 1});
            steps_.insert(steps_.end(), body.begin(), body.end());
        }
        if (!most) steps_.push_back({Step::Fork, -length});
    }

    std::u16string_view rest_;
    std::vector<Step> steps_;
    std::vector<CharacterSet> sets_;
    std::vector<Group> groups_{1};
};

/// Follows all paths through the automaton at once, visiting a step at most once a character.
bool search(const Program& program, std::u16string_view text) {
    std::vector<std::size_t> visitedAt(program.steps.size(), text.npos);
    std::vector<std::ptrdiff_t> pending, next;
    for (std::size_t position = 0; position <= text.size(); ++position) {
        const bool atEnd = position == text.size();
        pending.push_back(0);
        while (!pending.empty()) {
            const std::ptrdiff_t at = pending.back();
            pending.pop_back();
            if (at == std::ssize(program.steps)) return true;
            if (std::exchange(visitedAt.begin()[at], position) == position) continue;
            const auto [kind, operand] = program.steps.begin()[at];
            if (kind == Step::Consume) {
                if (!atEnd && program.sets.begin()[operand].contains(text[position])) {
                    next.push_back(at + 1);
                }
                continue;
            }
            if (kind == Step::Jump || kind == Step::Fork) pending.push_back(at + operand);
            if (kind == Step::Fork || (kind == Step::AtStart && position == 0) ||
                (kind == Step::AtEnd && atEnd)) {
                pending.push_back(at + 1);
            }
        }
        pending.swap(next);
    }
    return false;
}

}  // namespace

bool reMatchi(const char* text, const char* pattern) noexcept {
    using rq::i18n::utf8_to_ustring;
    try {
        return search(Compiler(utf8_to_ustring(pattern ? pattern : "")).compile(),
                      utf8_to_ustring(text ? text : ""));
    } catch (const std::exception&) {
        return false;
    }
}
