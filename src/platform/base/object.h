#pragma once
// Liveness for everything the engine owns. An Object can be referred to by Ref<T>, a weak
// handle that turns empty the moment the object is destroyed (not when its memory goes),
// so `if (ref)` is the liveness check. Refs share one small link block per object; the
// block outlives the object while any Ref still points at it, so a reused address can
// never revive a stale Ref.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace vexo {

class Object;

namespace detail {
struct Link {
    Object* target = nullptr;
    uint32_t refs = 0;
};
// Out of line, so that the compiler does not follow the delete into the code of every Ref
// copy: GCC 12 then warns of a use after free that the reference count rules out.
[[gnu::noinline]] void deleteLink(Link* link);
} // namespace detail

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment destruction is requested.
    bool isAlive() const { return !m_dead; }

protected:
    // Cuts every Ref at once; the object itself is deleted later by its owner.
    void markDead();

private:
    template <class T> friend class Ref;
    detail::Link* link() const;

    mutable detail::Link* m_link = nullptr;
    bool m_dead = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    Ref(const Ref& other) : m_link(other.m_link) { retain(); }
    Ref(Ref&& other) noexcept : m_link(std::exchange(other.m_link, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) { reset(other.get()); }
    ~Ref() { release(); }

    Ref& operator=(const Ref& other) {
        if (this != &other) {
            release();
            m_link = other.m_link;
            retain();
        }
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        if (this != &other) {
            release();
            m_link = std::exchange(other.m_link, nullptr);
        }
        return *this;
    }
    Ref& operator=(T* target) {
        reset(target);
        return *this;
    }

    T* get() const {
        if (!m_link || !m_link->target)
            return nullptr;
        return static_cast<T*>(m_link->target);
    }
    // The target as an Object: usable where T is only declared.
    Object* object() const { return m_link ? m_link->target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    void reset(T* target) {
        release();
        if (target && target->isAlive()) {
            m_link = static_cast<const Object*>(target)->link();
            retain();
        }
    }
    void retain() {
        if (m_link)
            ++m_link->refs;
    }
    void release() {
        if (m_link && --m_link->refs == 0 && !m_link->target)
            detail::deleteLink(m_link);
        m_link = nullptr;
    }

    detail::Link* m_link = nullptr;
};

} // namespace vexo
