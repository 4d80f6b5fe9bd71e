#pragma once

#include <tuple>

#include "engine/content/asset_codec.h"
#include "engine/content/designed_call.h"
#include "engine/content/prefab.h"
#include "engine/content/recipe.h"
#include "engine/content/type_registry.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

/// Lets content name a component, or any other entity class. Goes in its source file, in its namespace.
/// A base class that describes members is registered too, and its members then belong to its subclasses.
#define REGISTER_TYPE(Class) static const ::engine::TypeInfo kTypeOf##Class(::engine::TraitsOf<Class>())

namespace engine {

namespace detail {

template <class T>
T& InstanceAt(void* instance) {
    if constexpr (std::derived_from<T, Entity>) {
        return static_cast<T&>(*static_cast<Entity*>(instance));
    } else {
        return *static_cast<T*>(instance);
    }
}

template <class T, class M>
struct MemberField final : FieldInfo {
    explicit MemberField(M T::*member) : member(member) { madeAhead = MakerAhead<M>(); }
    M& At(void* instance) const { return InstanceAt<T>(instance).*member; }

    void Read(void* instance, const Value& value, Reader& reader) const override {
        Codec<M>::Read(At(instance), value, reader);
    }
    Value Write(void* instance) const override { return Codec<M>::Write(At(instance)); }
    void Copy(void* to, void* from, const CloneMap& clones) const override {
        if (to != from) At(to) = At(from);
        RemapReferences(At(to), clones);
    }

    M T::*member;
};

template <class T, class Getter, class Setter>
struct AccessorField final : FieldInfo {
    using M = std::decay_t<std::invoke_result_t<Getter, T&>>;
    static constexpr bool kWritable = !std::is_null_pointer_v<Setter>;
    AccessorField(Getter get, Setter set) : get(get), set(set) {
        if constexpr (kWritable) madeAhead = MakerAhead<M>();
    }

    void Read(void* instance, const Value& value, Reader& reader) const override {
        if constexpr (kWritable) {
            std::invoke(set, InstanceAt<T>(instance), ReadValue<M>(value, reader));
        } else {
            reader.Error("can be watched but not set");
        }
    }
    Value Write(void* instance) const override {
        return Codec<M>::Write(std::invoke(get, InstanceAt<T>(instance)));
    }
    void Copy(void* to, void* from, const CloneMap& clones) const override {
        if constexpr (kWritable) {
            M copy = std::invoke(get, InstanceAt<T>(from));
            RemapReferences(copy, clones);
            std::invoke(set, InstanceAt<T>(to), std::move(copy));
        }
    }

    Getter get;
    Setter set;
};

template <class T, class Function, class... Args>
struct BoundAction final : ActionInfo {
    explicit BoundAction(Function function) : function(function) {}

    Value Call(Entity* target, std::span<const Value> arguments, Reader& reader) const override {
        if (arguments.size() != sizeof...(Args)) {
            reader.Error("takes {} arguments", sizeof...(Args));
            return {};
        }
        [[maybe_unused]] auto next = [at = arguments.begin()]() mutable -> const Value& { return *at++; };
        std::tuple<std::decay_t<Args>...> read{ReadValue<std::decay_t<Args>>(next(), reader)...};
        if (!target || reader.Failed()) return {};
        return std::apply([&](auto&... each) { return Run(static_cast<T&>(*target), each...); }, read);
    }

    Value Run(T& self, auto&... arguments) const {
        const auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_member_pointer_v<Function>) {
                return std::invoke(function, self, arguments...);
            } else {
                return function(arguments...);
            }
        };
        using Result = std::decay_t<decltype(call())>;
        if constexpr (std::is_void_v<Result>) {
            call();
        } else if constexpr (std::same_as<Result, Routine>) {
            self.StartRoutine(call());
        } else {
            return ToValue<Result>(call());
        }
        return {};
    }

    Function function;
};

}  // namespace detail

/// What a class's `static void Describe(Fields<Class>& f)` writes to, a line a member. Names are string
/// literals. The one description serves loading, cloning, designer events, messages and playtests.
template <class T>
class Fields {
public:
    explicit Fields(Description& description) : description(description) {}

    /// A member that content may set. Its default is the member's initialiser.
    template <class M, class Class>
    void Field(std::string_view name, M Class::*member) {
        AddField(description, new detail::MemberField<T, M>(member), name, false);
    }
    /// A member that content must set.
    template <class M, class Class>
    void Required(std::string_view name, M Class::*member) {
        AddField(description, new detail::MemberField<T, M>(member), name, true);
    }
    /// A field behind a getter and a setter. Loading and cloning call the setter before `Awake`.
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set) {
        AddField(description, new detail::AccessorField<T, Getter, Setter>(get, set), name, false);
    }
    /// State that scripts can read, from a member, a getter or a lambda. Never loaded or cloned.
    template <class Getter>
    void Watch(std::string_view name, Getter get) {
        Property(name, get, nullptr);
    }

    /// A function that events, messages and scripts can call. One that returns a `Routine` is started.
    template <class Result, class Class, class... Args>
    void Action(std::string_view name, Result (Class::*function)(Args...)) {
        Bind<Args...>(name, function);
    }
    template <class Result, class Class, class... Args>
    void Action(std::string_view name, Result (Class::*function)(Args...) const) {
        Bind<Args...>(name, function);
    }
    template <class Result, class... Args>
    void Action(std::string_view name, Result (*function)(Args...)) {
        Bind<Args...>(name, function);
    }

    /// Runs once every field of the file has been read (but not on a clone), to check what the fields
    /// say together with `reader.Error`, or to derive a record's other members.
    void AfterLoad(void (T::*step)(Reader&)) {
        description.afterLoad.push_back(
            [step](void* instance, Reader& reader) { (detail::InstanceAt<T>(instance).*step)(reader); });
    }

private:
    template <class... Args, class Function>
    void Bind(std::string_view name, Function function) {
        AddAction(description, new detail::BoundAction<T, Function, Args...>(function), name,
                  sizeof...(Args));
    }

    Description& description;
};

template <class T>
concept DescribesItself = requires(Fields<T>& fields) {
    T::Describe(fields);
};

template <DescribesItself T>
void DescribeInto(Description& description) {
    Fields<T> fields(description);
    T::Describe(fields);
}

template <std::derived_from<Entity> T>
TypeInfo::Traits TraitsOf() {
    TypeInfo::Traits traits{typeid(T), nullptr, &Object::IsA<T>, nullptr};
    if constexpr (std::is_default_constructible_v<T>) traits.create = []() -> Entity* { return new T; };
    if constexpr (DescribesItself<T>) traits.describe = &DescribeInto<T>;
    return traits;
}

/// A record: a plain, copyable struct with a `Describe`. It needs no registration.
template <DescribesItself T>
struct Codec<T> {
    static const Description& Members() {
        static const Description members = [] {
            Description description;
            DescribeInto<T>(description);
            return description;
        }();
        return members;
    }
    static void Read(T& out, const Value& value, Reader& reader) { Members().Read(&out, value, reader); }
    static Value Write(const T& field) { return Members().Write(const_cast<T*>(&field)); }
    static void Remap(T& field, const CloneMap& clones) { Members().Copy(&field, &field, clones); }
};

/// One `call(...)`, or a list of them.
template <class... Args>
struct Codec<Event<Args...>> {
    static void Read(Event<Args...>& out, const Value& value, Reader& reader) {
        out = {};
        for (const auto& call : DesignedCall::ReadAll(value, sizeof...(Args), reader)) Add(out, call);
    }
    static Value Write(const Event<Args...>&) { return {}; }
    /// Listeners that code added belong to the original alone.
    static void Remap(Event<Args...>& field, const CloneMap& clones) {
        const Event<Args...> original = std::exchange(field, {});
        for (const auto& listener : original.Listeners()) {
            if (listener->design) Add(field, listener->design->Remapped(clones));
        }
    }

private:
    static void Add(Event<Args...>& event, const std::shared_ptr<const DesignedCall>& call) {
        const auto run = [design = call.get()](Args... args) {
            design->Run(std::array<Value, sizeof...(Args)>{ToValue<std::decay_t<Args>>(args)...});
        };
        event.Add({call->target, run, call});
    }
};

template <class Base>
struct Codec<Recipe<Base>> {
    static void Read(Recipe<Base>& out, const Value& value, Reader& reader) {
        out.Read(value, reader, &Object::IsA<Base>);
    }
    static Value Write(const Recipe<Base>& field) { return field.Source(); }
};

template <>
struct Codec<Prefab> {
    static void Read(Prefab& out, const Value& value, Reader& reader) { out = Prefab::Read(value, reader); }
    static Value Write(const Prefab& field) { return field ? Value(field.Path()) : Value(); }
};

}  // namespace engine
