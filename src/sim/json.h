/*
 * Appends JSON text to one string as the calls arrive. Keys, values and opening brackets first
 * pass through separate(), which decides on the comma, and strings then go through quote() for
 * escaping. The caller keeps the nesting right: each begin call is paired with its end call, and
 * key() comes before each value inside an object.
 */
#pragma once
#include <string>

// A small writer for one line of JSON: enough for the driver's dump, with commas placed by
// the writer so the callers read like the object they build.
class Json {
  public:
    Json& beginObject() { return open('{'); }
    Json& endObject() { return close('}'); }
    Json& beginArray() { return open('['); }
    Json& endArray() { return close(']'); }
    Json& key(const std::string& name) {
        separate();
        quote(name);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    Json& value(const std::string& text) {
        separate();
        quote(text);
        return *this;
    }
    // Without this overload a string literal would pick value(bool), as pointer to bool is a
    // built-in conversion and beats the one to std::string.
    Json& value(const char* text) { return value(std::string(text)); }
    Json& value(bool b) { return raw(b ? "true" : "false"); }
    Json& value(int n) { return raw(std::to_string(n)); }
    Json& value(long long n) { return raw(std::to_string(n)); }
    const std::string& str() const { return out_; }

  private:
    Json& raw(const std::string& text) {
        separate();
        out_ += text;
        return *this;
    }
    Json& open(char c) {
        separate();
        out_ += c;
        first_ = true;
        return *this;
    }
    Json& close(char c) {
        out_ += c;
        // The closed container is itself an item of its parent, so the next sibling gets a comma
        // and no stack of levels is needed.
        first_ = false;
        return *this;
    }
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_ && !out_.empty()) out_ += ',';
        first_ = false;
    }
    void quote(const std::string& text) {
        out_ += '"';
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += static_cast<char>(c);
            } else if (c < 0x20) {
                static const char* hex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[c >> 4];
                out_ += hex[c & 15];
            } else {
                out_ += static_cast<char>(c);
            }
        }
        out_ += '"';
    }

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};
