#pragma once

#include <coroutine>

namespace engine {

/// Coroutines waiting for the same thing, in the order they came. Waiting allocates nothing, and a cancelled
/// coroutine leaves the list by itself. Game code uses `Completion` or the `Scheduler`, which are built on this.
class WaitList {
    struct Link {
        Link* previous = this;
        Link* next = this;

        Link() = default;
        Link(Link&&) noexcept {}  // Only ever moved before it is linked.
        ~Link() { Unlink(); }

        void Unlink() {
            previous->next = next;
            next->previous = previous;
            previous = next = this;
        }
        void InsertBefore(Link& other) {
            previous = other.previous;
            next = &other;
            previous->next = other.previous = this;
        }
    };

public:
    struct [[nodiscard]] Waiter : Link {
        explicit Waiter(WaitList& list) : list(&list) {}

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> waiting) {
            coroutine = waiting;
            InsertBefore(list->head);
        }
        void await_resume() const {}

        WaitList* list;
        std::coroutine_handle<> coroutine;
    };

    WaitList() = default;
    WaitList(WaitList&&) = delete;

    Waiter Wait() { return Waiter(*this); }

    /// Moves the waiters of `other` to the end of this list.
    void TakeFrom(WaitList& other) {
        while (other.head.next != &other.head) {
            Link* link = other.head.next;
            link->Unlink();
            link->InsertBefore(head);
        }
    }

    /// Resumes those waiting now. One that waits again stays for the next call.
    void ResumeAll() {
        WaitList due;
        due.TakeFrom(*this);
        while (due.head.next != &due.head) {
            auto* waiter = static_cast<Waiter*>(due.head.next);
            waiter->Unlink();
            waiter->coroutine.resume();
        }
    }

private:
    Link head;
};

}  // namespace engine
