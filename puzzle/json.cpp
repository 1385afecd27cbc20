// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzle/json.h"

#include <charconv>

namespace tessaly {

// Turns JSON text into a TJson tree and back. Reading is a recursive descent over one shared
// position: Document starts it, Value picks a parser by the next character, and Array and Object
// call Value again one level deeper. A failing parser records a message with its byte position and
// returns false, and its callers pass that straight up, so the message handed back is that of the
// first failure. Writing walks the tree with one visitor and appends to a single string.
const TJson* TJson::Find(std::string_view key) const {
    if (const auto* object = std::get_if<TJsonObject>(&value))
        for (const auto& [name, item] : *object)
            if (name == key) return &item;
    return nullptr;
}

namespace {

// Reads one document in a single pass. Apart from Value, which skips blanks first, a parser starts
// with at_ on the first character of its piece; on success it leaves at_ just past the last.
class TReader {
public:
    explicit TReader(std::string_view text) : text_(text) {}

    std::variant<TJson, std::string> Document() {
        TJson value;
        if (!Value(value, 0)) return error_;
        Blanks();
        // Blanks may follow the value but nothing else may: "1 2" fails at byte 2. The comma runs
        // Fail for its message, then returns error_ in place of Fail's false.
        if (at_ != text_.size()) return Fail("text after the document"), error_;
        return value;
    }

private:
    bool Fail(std::string_view what) {
        error_ = "at byte " + std::to_string(at_) + ": " + std::string(what);
        return false;
    }

    void Blanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off word such as "nul" compares unequal
        // instead of reading past it.
        if (text_.substr(at_, word.size()) != word) return Fail("unknown word");
        at_ += word.size();
        return true;
    }

    bool Value(TJson& out, int depth) {
        // The document's own value has depth 0, so a value inside 64 containers is still read and
        // one inside 65 is refused. The check comes before any further recursion and so bounds the
        // stack.
        if (depth > kJsonMaxDepth) return Fail("nested too deeply");
        Blanks();
        if (at_ >= text_.size()) return Fail("expected a value");
        const char c = text_[at_];
        // The comma expression stores the value and yields true, but only after Literal has
        // matched the whole word.
        if (c == 'n') return Literal("null") && (out.value = nullptr, true);
        if (c == 't') return Literal("true") && (out.value = true, true);
        if (c == 'f') return Literal("false") && (out.value = false, true);
        if (c == '"') {
            std::string text;
            if (!String(text)) return false;
            out.value = std::move(text);
            return true;
        }
        if (c == '[') return Array(out, depth);
        if (c == '{') return Object(out, depth);
        if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
        return Fail("expected a value");
    }

    bool Number(TJson& out) {
        const std::size_t start = at_;
        if (text_[at_] == '-') ++at_;
        if (at_ >= text_.size() || text_[at_] < '0' || text_[at_] > '9') return Fail("expected a digit");
        // "0" and "-0" pass, "01" does not.
        if (text_[at_] == '0' && at_ + 1 < text_.size() && text_[at_ + 1] >= '0' && text_[at_ + 1] <= '9')
            return Fail("a number starts with 0");
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        // Without this test "1.5" would stop after the 1 and be reported as stray text instead of
        // as a fraction.
        if (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E'))
            return Fail("numbers here are whole");
        std::int64_t value = 0;
        // The range starts at the sign, so the lowest 64-bit value, which has no positive
        // counterpart, still parses; 9223372036854775808 fails as out of range.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, value);
        if (error != std::errc() || end != text_.data() + at_) return Fail("number out of range");
        out.value = value;
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Unit(unsigned& unit) {
        if (at_ + 4 > text_.size()) return Fail("short \\u escape");
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int digit = Hex(text_[at_++]);
            if (digit < 0) return Fail("bad \\u escape");
            unit = unit * 16 + static_cast<unsigned>(digit);
        }
        return true;
    }

    bool String(std::string& out) {
        ++at_;
        while (true) {
            if (at_ >= text_.size()) return Fail("unfinished string");
            // The unsigned type keeps bytes from 0x80 up above the ASCII range; as a signed char
            // they would be negative and fall under the control character test.
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return Fail("control character in a string");
            if (c >= 0x80) return Fail("only ASCII text is read");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at_ >= text_.size()) return Fail("unfinished escape");
            const char e = text_[at_++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned unit = 0;
                    if (!Unit(unit)) return false;
                    // An escape can name any 16-bit unit, so the ASCII limit is tested again on
                    // the decoded number.
                    if (unit >= 0x80) return Fail("only ASCII text is read");
                    out += static_cast<char>(unit);
                    break;
                }
                default:
                    return Fail("unknown escape");
            }
        }
    }

    bool Array(TJson& out, int depth) {
        ++at_;
        TJsonArray items;
        Blanks();
        // An empty array is settled before the loop. Inside it a value must follow each comma, so
        // "[1,]" fails with "expected a value".
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            out.value = std::move(items);
            return true;
        }
        while (true) {
            TJson item;
            if (!Value(item, depth + 1)) return false;
            items.push_back(std::move(item));
            Blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                ++at_;
                out.value = std::move(items);
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    bool Object(TJson& out, int depth) {
        ++at_;
        TJsonObject members;
        Blanks();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            out.value = std::move(members);
            return true;
        }
        while (true) {
            Blanks();
            if (at_ >= text_.size() || text_[at_] != '"') return Fail("expected a key");
            std::string key;
            if (!String(key)) return false;
            for (const auto& member : members)
                if (member.first == key) return Fail("key \"" + key + "\" twice");
            Blanks();
            if (at_ >= text_.size() || text_[at_] != ':') return Fail("expected ':'");
            ++at_;
            TJson item;
            if (!Value(item, depth + 1)) return false;
            members.push_back({std::move(key), std::move(item)});
            Blanks();
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                ++at_;
                out.value = std::move(members);
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    // A view, so the caller's text must outlive the reader. The tree holds its own strings and
    // does not depend on it.
    std::string_view text_;
    std::size_t at_ = 0;
    std::string error_;
};

void WriteString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    out += '"';
}

void Write(std::string& out, const TJson& json) {
    // Types are matched exactly, with no conversions between them. The last branch takes whatever
    // is left, which is TJsonObject; a new alternative in the variant needs its own branch before
    // it.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                out += "null";
            else if constexpr (std::is_same_v<T, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::int64_t>)
                out += std::to_string(v);
            else if constexpr (std::is_same_v<T, std::string>)
                WriteString(out, v);
            else if constexpr (std::is_same_v<T, TJsonArray>) {
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    Write(out, v[i]);
                }
                out += ']';
            } else {
                out += '{';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i) out += ',';
                    WriteString(out, v[i].first);
                    out += ':';
                    Write(out, v[i].second);
                }
                out += '}';
            }
        },
        json.value);
}

}  // namespace

std::variant<TJson, std::string> ReadJson(std::string_view text) { return TReader(text).Document(); }

std::string WriteJson(const TJson& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace tessaly
