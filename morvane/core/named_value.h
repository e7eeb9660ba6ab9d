// What a code states beyond what every code shares (its material, its section properties, a
// check's clause or coefficients), as named, typed values: a writer shows them without knowing
// which code made them. Names are the stable ASCII keys of the JSON output, in its order.
#pragma once

#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

struct NamedValue;

struct Value {
    enum class Kind { null, number, text, flag, object, list };
    Kind kind = Kind::null;
    double number = 0;
    bool bits32 = false;  // a 32-bit number, shown by the shortest text of its own width
    std::string text;
    bool flag = false;
    std::vector<NamedValue> members;  // an object, in order
    std::vector<Value> items;         // a list

    // Made below, where NamedValue is complete (a Value holds NamedValues).
    static Value null();
    static Value of(double v);
    static Value of(float v);
    static Value of(int v);
    static Value of(const char* v);
    static Value of(std::string v);
    static Value flagOf(bool v);
    static Value object(std::vector<NamedValue> members);
    static Value list(std::vector<Value> items);
};

struct NamedValue {
    std::string name;
    Value value;
};

using NamedValues = std::vector<NamedValue>;

inline Value Value::null() { return {}; }
inline Value Value::of(double v) {
    Value x;
    x.kind = Kind::number;
    x.number = v;
    return x;
}
inline Value Value::of(float v) {
    Value x = of(static_cast<double>(v));
    x.bits32 = true;
    return x;
}
inline Value Value::of(int v) { return of(static_cast<double>(v)); }
inline Value Value::of(const char* v) { return of(std::string(v)); }
inline Value Value::of(std::string v) {
    Value x;
    x.kind = Kind::text;
    x.text = std::move(v);
    return x;
}
inline Value Value::flagOf(bool v) {
    Value x;
    x.kind = Kind::flag;
    x.flag = v;
    return x;
}
inline Value Value::object(std::vector<NamedValue> members) {
    Value x;
    x.kind = Kind::object;
    x.members = std::move(members);
    return x;
}
inline Value Value::list(std::vector<Value> items) {
    Value x;
    x.kind = Kind::list;
    x.items = std::move(items);
    return x;
}

// The value of `name` among `values`, or null.
inline const Value* find(const NamedValues& values, std::string_view name) {
    for (const NamedValue& v : values)
        if (v.name == name) return &v.value;
    return nullptr;
}

}  // namespace morvane
