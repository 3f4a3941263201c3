// A variable set for the length of a scope.
#pragma once

namespace pvltest {

// Gives a variable a value for as long as it lives, and its old value back however the scope
// ends: a failed ASSERT returns early, and what the variable steers must not stay changed for
// the tests after it.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), old_(variable) { variable_ = value; }
    ~ScopedValue() { variable_ = old_; }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T old_;
};

}  // namespace pvltest
