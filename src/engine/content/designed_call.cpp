/*
 * Turns the calls listed in a designer event into bound ones that can run later, and sends
 * messages to components by action name. ReadAll checks each call at load and binds it to a target
 * handle and a member; Remapped points a copy at a clone's entities, and Run makes the call. Run
 * relies on the argument counts checked at load and does not check them again.
 */
#include "engine/content/designed_call.h"

#include "engine/content/codec.h"
#include "engine/content/type_registry.h"

namespace engine {
namespace {

bool BindMember(DesignedCall& call, Object& object, const std::string& name, Reader& reader) {
    const size_t dot = name.find('.');
    Entity* target = &object;
    if (dot != std::string::npos) {
        const TypeInfo* type = FindType(name.substr(0, dot));
        target = type ? type->FindOn(object) : nullptr;
    }
    if (const TypeInfo* type = target ? TypeOf(*target) : nullptr) {
        // "Door.Open" gives the member "Open". Without a dot, `npos + 1` wraps to 0 and the whole
        // name is the member, looked up on the object itself.
        const std::string member = name.substr(dot + 1);
        call.target = target->GetHandle();
        call.action = type->Members().Action(member);
        call.field = type->Members().Field(member);
    }
    if (!call.action && !call.field) reader.Error("unknown action \"{}\" on \"{}\"", name, object.Name());
    return call.action || call.field;
}

std::shared_ptr<const DesignedCall> ReadCall(const Value& value, size_t passed, Reader& reader) {
    if (!reader.Expect(value.AsTable().kind == "call", "a call", value)) return nullptr;
    auto call = std::make_shared<DesignedCall>();
    const std::string& name = value["member"].Text();
    Object* object = reader.FindObject(value.AsTable().name);
    if (!object || !BindMember(*call, *object, name, reader)) return nullptr;

    for (const Value& argument : value.Items()) {
        // A reference is resolved to a handle here, which is the form in which Remapped can find
        // and replace it.
        const Entity* entity = argument.AsTable().kind == "ref" ? reader.Follow(argument) : nullptr;
        call->arguments.push_back(entity ? Value(entity->GetHandle()) : argument);
    }
    const size_t arity = call->action ? call->action->arity : 1;
    // Own arguments must match the arity exactly, while passed ones may be more. If an event
    // passes 3 and the action takes 2, a call without arguments is sound, but one with a single
    // argument is not. A field counts as taking one.
    if (call->arguments.empty() ? passed < arity : call->arguments.size() != arity) {
        reader.Error("\"{}\" takes {} arguments", name, arity);
        return nullptr;
    }
    // Without a target this only reads the arguments, so wrong ones are reported at load rather
    // than when the event fires.
    if (call->action && !call->arguments.empty()) call->action->Call(nullptr, call->arguments, reader);
    call->place = reader.Where();
    return call;
}

// Entities outside the clone are not in the map and keep their handle.
Handle Remap(Handle handle, const CloneMap& clones) {
    const auto clone = clones.find(handle.Get());
    return clone == clones.end() ? handle : clone->second->GetHandle();
}

}  // namespace

std::vector<std::shared_ptr<const DesignedCall>> DesignedCall::ReadAll(const Value& value, size_t passed,
                                                                       Reader& reader) {
    const bool single = value.AsTable().kind == "call";
    if (!single && !ExpectList(value, reader)) return {};
    std::vector<std::shared_ptr<const DesignedCall>> calls;
    // A single call is wrapped in a list, as its own items are its arguments.
    for (const Value& item : single ? std::vector{value} : value.Items()) {
        if (auto call = ReadCall(item, passed, reader)) calls.push_back(std::move(call));
    }
    return calls;
}

std::shared_ptr<const DesignedCall> DesignedCall::Remapped(const CloneMap& clones) const {
    auto copy = std::make_shared<DesignedCall>(*this);
    copy->target = Remap(target, clones);
    for (Value& argument : copy->arguments) {
        if (const Entity* entity = argument.AsEntity()) argument = Remap(entity->GetHandle(), clones);
    }
    return copy;
}

// `passed` must hold at least as many values as ReadAll was told, or `first` and `front` reach
// past its end. An action goes before a field of the same name.
void DesignedCall::Run(std::span<const Value> passed) const {
    Reader reader(place);
    const std::span<const Value> given = arguments.empty() ? passed : arguments;
    if (action) {
        action->Call(target.Get(), given.first(action->arity), reader);
    } else {
        field->Read(target.Get(), given.front(), reader);
    }
}

bool SendMessage(Object& object, std::string_view action, std::span<const Value> arguments) {
    bool received = false;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        // The call stands left of `||` so that it is still made once an earlier component has
        // received the message.
        received = SendMessageTo(*component, action, arguments) || received;
    }
    return received;
}

// False means only that the component has no such action; errors within the call go to the reader.
bool SendMessageTo(Component& component, std::string_view action, std::span<const Value> arguments) {
    const TypeInfo* type = TypeOf(component);
    const ActionInfo* info = type ? type->Members().Action(action) : nullptr;
    if (!info) return false;
    Reader reader(fmt::format("{}: {}.{}", component.Owner().Path(), type->Name(), action));
    // A receiver may take fewer arguments than the message brings.
    const auto taken = arguments.first(std::min(arguments.size(), info->arity));
    component.Guard([&] { info->Call(&component, taken, reader); });
    return true;
}

}  // namespace engine
