#pragma once

// Deriving from this lets a record sit on one list; a record on several lists derives once for each, with a tag.
// Links belong to the record, not to its value: copying a record never copies them.
template <class Tag = void>
class list_node {
public:
    constexpr list_node() = default;
    constexpr list_node(const list_node&) {}
    constexpr list_node& operator=(const list_node&) { return *this; }

private:
    template <class, class>
    friend class list;

    list_node* prev_ = nullptr;
    list_node* next_ = nullptr;
    const void* owner_ = nullptr;
};

// An intrusive list. It owns nothing, and a range-for over it survives the removal of any element, the next one
// included. Elements pushed at the front during a walk are not visited by it.
template <class T, class Tag = void>
class list {
    using node = list_node<Tag>;

public:
    struct walk_end {};

    class walk {
    public:
        explicit walk(const list& over) : list_(over), outer_(over.walks_), upcoming_(over.first_)
        {
            list_.walks_ = this;
            ++*this;
        }

        ~walk()
        {
            walk** link = &list_.walks_;
            while (*link != this)
                link = &(*link)->outer_;
            *link = outer_;
        }

        walk(const walk&) = delete;
        walk& operator=(const walk&) = delete;

        T& operator*() const { return *record(current_); }
        bool operator!=(walk_end) const { return current_ != nullptr; }

        void operator++()
        {
            current_ = upcoming_;
            upcoming_ = current_ ? current_->next_ : nullptr;
        }

    private:
        friend list;

        const list& list_;
        walk* outer_;
        node* current_ = nullptr;
        node* upcoming_;
    };

    constexpr list() = default;
    list(const list&) = delete;
    list& operator=(const list&) = delete;

    walk begin() const { return walk{*this}; }
    walk_end end() const { return {}; }

    bool empty() const { return size_ == 0; }
    int size() const { return size_; }
    T* first() const { return record(first_); }
    T* last() const { return record(last_); }
    T* after(const T& item) const { return record(links(item).next_); }
    T* before(const T& item) const { return record(links(item).prev_); }
    bool contains(const T& item) const { return links(item).owner_ == this; }

    void push_front(T& item) { link(item, nullptr, first_); }
    void push_back(T& item) { link(item, last_, nullptr); }

    // A null position means the end.
    void insert_before(T* position, T& item)
    {
        node* next = position;
        link(item, next ? next->prev_ : last_, next);
    }

    // False when the item is not on this list.
    bool remove(T& item)
    {
        if (!contains(item))
            return false;

        node& gone = item;
        for (walk* each = walks_; each; each = each->outer_)
            if (each->upcoming_ == &gone)
                each->upcoming_ = gone.next_;

        (gone.prev_ ? gone.prev_->next_ : first_) = gone.next_;
        (gone.next_ ? gone.next_->prev_ : last_) = gone.prev_;
        gone.prev_ = gone.next_ = nullptr;
        gone.owner_ = nullptr;
        --size_;
        return true;
    }

    T* pop_front()
    {
        T* item = first();
        if (item)
            remove(*item);
        return item;
    }

    T* find_if(auto&& wanted) const
    {
        for (T& item : *this)
            if (wanted(item))
                return &item;
        return nullptr;
    }

    int count_if(auto&& wanted) const
    {
        int count = 0;
        for (T& item : *this)
            count += wanted(item) ? 1 : 0;
        return count;
    }

private:
    static T* record(node* links) { return static_cast<T*>(links); }
    static const node& links(const T& item) { return item; }

    void link(node& item, node* prev, node* next)
    {
        // Linking a record twice would silently tie two lists together.
        if (item.owner_)
            __builtin_trap();

        item.prev_ = prev;
        item.next_ = next;
        item.owner_ = this;
        (prev ? prev->next_ : first_) = &item;
        (next ? next->prev_ : last_) = &item;
        ++size_;
    }

    node* first_ = nullptr;
    node* last_ = nullptr;
    mutable walk* walks_ = nullptr;
    int size_ = 0;
};
