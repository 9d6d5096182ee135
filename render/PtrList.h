// PtrList: the program's ordered, singly linked list of item pointers.
// It owns its nodes and never its items; OwnedList below is the variant whose
// owner wants the items deleted with the list.
#pragma once

#include <cstdint>

namespace ostrel {

template <typename T>
class PtrList {
public:
    struct Node {
        Node* next = nullptr;
        T* item = nullptr;
    };

    PtrList() = default;
    PtrList(const PtrList&) = delete;
    PtrList& operator=(const PtrList&) = delete;
    PtrList(PtrList&& other) noexcept : head(other.head), tail(other.tail), count(other.count)
    {
        other.head = other.tail = nullptr;
        other.count = 0;
    }
    ~PtrList() { Clear(); }

    void Append(T* item)
    {
        Node* node = new Node{nullptr, item};
        if (!tail) {
            head = tail = node;
        } else {
            tail->next = node;
            tail = node;
        }
        ++count;
    }

    void AppendAll(const PtrList& other)
    {
        for (Node* n = other.head; n; n = n->next)
            Append(n->item);
    }

    // Returns the item at position and moves position to the following node.
    T* Next(Node*& position) const
    {
        T* item = position->item;
        position = position->next;
        return item;
    }

    T* At(int index) const
    {
        if (index < 0 || index >= count)
            return nullptr;
        Node* n = head;
        while (index-- > 0)
            n = n->next;
        return n->item;
    }

    // Replaces the item at index; false when there is no such node.
    bool SetAt(int index, T* item)
    {
        if (index < 0 || index >= count)
            return false;
        Node* n = head;
        while (index-- > 0)
            n = n->next;
        n->item = item;
        return true;
    }

    int Count() const { return count; }
    Node* Head() const { return head; }
    Node* Tail() const { return tail; }

    void Clear()
    {
        if (count <= 0)
            return;
        Node* n = head;
        while (n) {
            Node* next = n->next;
            delete n;
            n = next;
        }
        head = tail = nullptr;
        count = 0;
    }

    bool Contains(const T* item) const
    {
        for (Node* n = head; n; n = n->next)
            if (n->item == item)
                return true;
        return false;
    }

    // Range-for over the items, head to tail; the next node is read before
    // the body sees the item.
    class Iterator {
    public:
        explicit Iterator(Node* n) : node(n), next(n ? n->next : nullptr) {}
        T* operator*() const { return node->item; }
        Iterator& operator++()
        {
            node = next;
            next = node ? node->next : nullptr;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return node != o.node; }

    private:
        Node* node;
        Node* next;
    };
    Iterator begin() const { return Iterator(head); }
    Iterator end() const { return Iterator(nullptr); }

private:
    Node* head = nullptr;
    Node* tail = nullptr;
    std::int32_t count = 0;
};

// A PtrList whose items belong to it: Clear and destruction delete them,
// through their own type, in list order.
template <typename T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() { Clear(); }

    // Takes ownership of item.
    T* Append(T* item)
    {
        list.Append(item);
        return item;
    }

    void Clear()
    {
        for (T* item : list)
            delete item;
        list.Clear();
    }

    T* At(int index) const { return list.At(index); }
    int Count() const { return list.Count(); }
    const PtrList<T>& Items() const { return list; }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    PtrList<T> list;
};

}  // namespace ostrel
