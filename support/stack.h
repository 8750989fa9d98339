// A singly linked stack that can also read and unlink an entry by its position from the top.
#pragma once

template <class T>
class Stackobject {
public:
    explicit Stackobject(T value, Stackobject* below = nullptr) : next(below), item(value) {}
    // Destroying a node destroys the chain below it; a node taken out alone has its next cleared first.
    ~Stackobject() { delete next; }
    Stackobject(const Stackobject&) = delete;
    Stackobject& operator=(const Stackobject&) = delete;

    Stackobject* next;
    T item;
};

// Positions count from the top, starting at 1; a position below 1 means the top.
// item_at, node_at and remove_at expect 1 <= n <= count, as every caller keeps to.
template <class T>
class Stack {
public:
    Stack() = default;
    explicit Stack(T value) : count(1), top(new Stackobject<T>(value)) {}
    ~Stack() { delete top; }
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;

    void push(T value)
    {
        top = new Stackobject<T>(value, top);
        ++count;
    }

    // An empty stack gives 0 (a null pointer for pointer items) and stays as it is.
    T pop()
    {
        if (top == nullptr) return T{};
        Stackobject<T>* old_top = top;
        const T value = old_top->item;
        top = old_top->next;
        old_top->next = nullptr;
        delete old_top;
        --count;
        return value;
    }

    void clear()
    {
        while (top != nullptr) pop();
    }

    bool not_empty() const { return top != nullptr; }

    T item_at(int n) const { return node_at(n)->item; }

    Stackobject<T>* node_at(int n) const
    {
        Stackobject<T>* node = top;
        for (int i = 1; i < n; ++i) node = node->next;
        return node;
    }

    T remove_at(int n)
    {
        Stackobject<T>* removed = node_at(n);
        if (n >= 2)
            node_at(n - 1)->next = removed->next;
        else
            top = count > 1 ? removed->next : nullptr;
        --count;
        const T value = removed->item;
        removed->next = nullptr;
        delete removed;
        return value;
    }

    void copy_reversed(const Stack& source)
    {
        const Stackobject<T>* node = source.top;
        clear();
        for (; node != nullptr; node = node->next) push(node->item);
    }

    void copy_from(const Stack& source)
    {
        Stack reversed;
        reversed.copy_reversed(source);
        copy_reversed(reversed);
    }

    int count = 0;
    Stackobject<T>* top = nullptr;
};
