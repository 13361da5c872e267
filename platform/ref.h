// Reference-counted object handles whose use when empty raises the missing-object error.
#pragma once
#include <memory>
#include <utility>

#include "platform/exceptions.h"

namespace plat {

[[noreturn]] void throwNilObject();

template <class T>
class Ref : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : std::shared_ptr<T>(p) {}
    Ref(std::shared_ptr<T>&& p) : std::shared_ptr<T>(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& p) : std::shared_ptr<T>(p) {}

    T* operator->() const {
        if (!this->get()) throwNilObject();
        return this->get();
    }
    T& operator*() const {
        if (!this->get()) throwNilObject();
        return *this->get();
    }
    bool isNil() const { return !this->get(); }
};

template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A back-reference that does not keep its target alive.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& r) : p_(r) {}
    Ref<T> lock() const { return Ref<T>(p_.lock()); }
    bool expired() const { return p_.expired(); }

private:
    std::weak_ptr<T> p_;
};

[[noreturn]] void throwIllegalCast();

// Checked downcast: nil stays nil, an object of another class raises the cast error.
template <class T, class U>
Ref<T> cast(const std::shared_ptr<U>& p) {
    if (!p) return Ref<T>();
    auto r = std::dynamic_pointer_cast<T>(p);
    if (!r) throwIllegalCast();
    return Ref<T>(r);
}

// Class test without raising: nil when the object is not a T.
template <class T, class U>
Ref<T> as(const std::shared_ptr<U>& p) {
    return Ref<T>(std::dynamic_pointer_cast<T>(p));
}

}  // namespace plat
