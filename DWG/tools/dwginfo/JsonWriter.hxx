// A small streaming JSON writer for the tool's machine-readable output.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dwginfo {

class JsonWriter
{
public:
    explicit JsonWriter(std::string& out) : myOut(out) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(const std::string& key)
    {
        Separate();
        String(key);
        myOut += ':';
        myAfterKey = true;
        return *this;
    }

    JsonWriter& Value(const std::string& text)
    {
        Separate();
        String(text);
        return *this;
    }
    JsonWriter& Value(const char* text) { return text ? Value(std::string(text)) : Null(); }
    JsonWriter& Value(bool b)
    {
        Separate();
        myOut += b ? "true" : "false";
        return *this;
    }
    JsonWriter& Value(int64_t v)
    {
        Separate();
        myOut += std::to_string(v);
        return *this;
    }
    JsonWriter& Value(uint64_t v)
    {
        Separate();
        myOut += std::to_string(v);
        return *this;
    }
    JsonWriter& Value(int v) { return Value(static_cast<int64_t>(v)); }
    JsonWriter& Value(unsigned v) { return Value(static_cast<uint64_t>(v)); }
    JsonWriter& Value(double v)
    {
        Separate();
        if (!std::isfinite(v)) {
            myOut += "null";
        } else {
            char buf[40];
            std::snprintf(buf, sizeof buf, "%.17g", v);
            myOut += buf;
        }
        return *this;
    }
    JsonWriter& Null()
    {
        Separate();
        myOut += "null";
        return *this;
    }

private:
    JsonWriter& Open(char c)
    {
        Separate();
        myOut += c;
        myFirst.push_back(true);
        return *this;
    }
    JsonWriter& Close(char c)
    {
        myOut += c;
        myFirst.pop_back();
        return *this;
    }
    void Separate()
    {
        if (myAfterKey) {
            myAfterKey = false;
            return;
        }
        if (!myFirst.empty()) {
            if (!myFirst.back()) {
                myOut += ',';
            }
            myFirst.back() = false;
        }
    }
    void String(const std::string& s)
    {
        myOut += '"';
        // Runs of characters that need no escape are copied whole.
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\') {
                continue;
            }
            myOut.append(s, run, i - run);
            run = i + 1;
            switch (c) {
            case '"': myOut += "\\\""; break;
            case '\\': myOut += "\\\\"; break;
            case '\n': myOut += "\\n"; break;
            case '\r': myOut += "\\r"; break;
            case '\t': myOut += "\\t"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                myOut += buf;
            }
            }
        }
        myOut.append(s, run, std::string::npos);
        myOut += '"';
    }

    std::string& myOut;
    std::vector<bool> myFirst;
    bool myAfterKey = false;
};

} // namespace dwginfo
