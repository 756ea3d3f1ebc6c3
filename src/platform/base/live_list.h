#pragma once
// The live objects of one type, newest first, behind the "current" pointers (the current
// Engine, the current Log). Each object leaves the list from wherever it is when it dies,
// so lifetimes may end in any order: the newest live object is current, and a pointer to
// a dead one is never left behind. Main thread only.
namespace vexo {

template <class T>
class LiveList {
public:
    class Link {
    public:
        explicit Link(T& owner) : m_owner(&owner) { pushFront(); }
        ~Link() { unlink(); }
        Link(const Link&) = delete;
        Link& operator=(const Link&) = delete;

        // Makes the owner current again until a newer object is made (a dying engine's
        // teardown runs as that engine).
        void makeNewest() {
            unlink();
            pushFront();
        }

    private:
        friend class LiveList;
        void pushFront() {
            m_next = head();
            if (m_next)
                m_next->m_prev = this;
            head() = this;
        }
        void unlink() {
            if (m_prev)
                m_prev->m_next = m_next;
            else if (head() == this)
                head() = m_next;
            if (m_next)
                m_next->m_prev = m_prev;
            m_prev = m_next = nullptr;
        }

        T* m_owner;
        Link* m_prev = nullptr;
        Link* m_next = nullptr;
    };

    static T* newest() { return head() ? head()->m_owner : nullptr; }

private:
    static Link*& head() {
        static Link* newestLink = nullptr;
        return newestLink;
    }
};

} // namespace vexo
