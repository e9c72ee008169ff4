#pragma once

#include <string>
#include <string_view>
#include <utility>

constexpr std::string_view empty_string = "";

// The boot string space holds each text of the world files once, for good.
constexpr int MAX_STRING = 2826240;
inline int string_count = 0;
inline int string_bytes = 0;

// True for a text that lies in the boot string space, which is never changed nor released: a view of it lasts for good.
bool is_boot_text(std::string_view text);

// The equal text of the boot string space. Without one, the text is stored there when `keep` is set and it fits;
// otherwise the argument itself comes back.
std::string_view share_boot_text(std::string_view text, bool keep);

// The empty text and boot texts are shared; any other text becomes a pooled copy that belongs to the caller.
std::string_view str_copy(std::string_view text);
void str_release(std::string_view text);

// A record's text field. It is never null, and a view of it lasts until the field is next assigned.
class shared_text {
public:
    constexpr shared_text() = default;
    shared_text(const shared_text& other) : text_(str_copy(other.text_)) {}
    shared_text(shared_text&& other) noexcept : text_(std::exchange(other.text_, empty_string)) {}
    explicit shared_text(std::string_view text) : text_(str_copy(text)) {}
    ~shared_text() { str_release(text_); }

    shared_text& operator=(const shared_text& other) { return *this = other.text_; }

    shared_text& operator=(std::string_view text)
    {
        str_release(std::exchange(text_, str_copy(text)));
        return *this;
    }

    operator std::string_view() const { return text_; }
    std::string_view view() const { return text_; }
    std::string str() const { return std::string{text_}; }
    bool empty() const { return text_.empty(); }
    std::size_t size() const { return text_.size(); }

    // Exact; same_text ignores case.
    bool operator==(std::string_view other) const { return text_ == other; }
    bool operator==(const shared_text& other) const { return text_ == other.text_; }

private:
    std::string_view text_ = empty_string;
};
