/*
 * Blends animation samples into one value per channel and writes the results to the objects. The
 * constructor ties each graph channel to a slot with the same number and records its rest value.
 * In each update `Begin` resets the values to rest, `Add` gathers weighted samples, `FinishLayer`
 * folds them into the values, and `Write` hands them out. `FinishLayer` has to follow the `Add`
 * calls of its own layer, because all layers share the slots' sums.
 */
#include "engine/animation/pose.h"

#include <algorithm>

#include "engine/content/codec.h"
#include "engine/content/type_registry.h"

namespace engine {
namespace {

using Kind = ChannelTarget::Kind;

/// Four numbers are a colour.
Vec4 Unpack(const Value& value, int width) {
    Reader reader("animated field");
    if (value.IsFlag()) return Vec4(value.Flag());
    if (width == 1) return Vec4(ReadValue<float>(value, reader));
    if (width == 2) return {ReadValue<Vec2>(value, reader), 0, 0};
    if (width == 3) return {ReadValue<Vec3>(value, reader), 0};
    const Color color = ReadValue<Color>(value, reader);
    return {color.r, color.g, color.b, color.a};
}

// A width of 1 gives a bare number, and a larger one a list of that many numbers.
Value Pack(Vec4 numbers, int width) {
    if (width == 1) return static_cast<double>(numbers.x);
    Table table;
    for (int i = 0; i < width; ++i) table.items.emplace_back(static_cast<double>(numbers[i]));
    return table;
}

}  // namespace

Pose::Pose(const AnimatorGraph& graph, Object& root) : root(root), slots(graph.channels.size()) {
    for (size_t i = 0; i < slots.size(); ++i) Bind(slots[i], graph, graph.channels[i]);
    for (size_t i = 0; i < graph.layers.size(); ++i) ApplyMask(graph.layers[i], i);
}

Ref<Object> Pose::Need(const std::string& name) {
    if (name == ".") return root;
    const Ref<Object> found =
        name.find('/') == std::string::npos ? root->FindDescendant(name) : root->Find(name);
    if (!found) faults.push_back(fmt::format("its graph moves \"{}\", which is not below it", name));
    return found;
}

void Pose::Bind(Slot& slot, const AnimatorGraph& graph, const AnimatorGraph::Channel& channel) {
    slot.kind = channel.target.kind;
    slot.object = Need(channel.target.object);
    // The slot stays in the list without an object, so that the later ones keep their channel
    // numbers; `Write` passes over it.
    if (!slot.object) return;
    slot.parent = slot.object->Parent();
    const Quat rotation = slot.object->LocalRotation();
    switch (slot.kind) {
        case Kind::Position: slot.rest = {slot.object->LocalPosition(), 0}; break;
        case Kind::Rotation: slot.rest = {rotation.x, rotation.y, rotation.z, rotation.w}; break;
        case Kind::Scale: slot.rest = {slot.object->LocalScale(), 0}; break;
        case Kind::Field: BindField(slot, channel); break;
        case Kind::Parameter:
            slot.binding = graph.FindParameter(channel.target.member);
            if (slot.binding >= 0) slot.rest.x = graph.parameters[slot.binding].initial;
    }
}

void Pose::BindField(Slot& slot, const AnimatorGraph::Channel& channel) {
    const std::string_view member = channel.target.member;
    BoundField field;
    Value rest = slot.object->ActiveSelf();
    // "active" leaves `field.info` null, which is how `WriteField` knows the object's own switch.
    // Other members split at the first dot: "Lamp.color.r" is the field "color.r" of the type
    // "Lamp".
    if (member != "active") {
        const size_t dot = member.find('.');
        const TypeInfo* type = FindType(member.substr(0, dot));
        field.component = type ? type->FindOn(*slot.object) : nullptr;
        const TypeInfo* actual = field.component ? TypeOf(*field.component) : nullptr;
        field.info = actual ? actual->Members().Field(member.substr(dot + 1)) : nullptr;
        // Returning here leaves the slot's binding at -1, so `WriteField` ignores it.
        if (!field.info)
            return faults.push_back(fmt::format("\"{}\" has no \"{}\"", channel.target.object, member));
        rest = field.info->Write(static_cast<Entity*>(field.component.Get()));
    }
    field.width = channel.width;
    field.isFlag = rest.IsFlag();
    slot.rest = Unpack(rest, field.width);
    slot.binding = static_cast<int>(fields.size());
    fields.push_back(field);
}

void Pose::ApplyMask(const AnimatorGraph::Layer& layer, size_t index) {
    // A layer without a mask moves everything.
    if (layer.mask.empty()) return;
    std::vector<Ref<Object>> tops;
    for (const std::string& name : layer.mask) tops.push_back(Need(name));
    // A slot is shut out when none of the mask's objects holds it. Parameters have no place in the
    // body and always pass. A name that wasn't found holds nothing.
    for (Slot& slot : slots) {
        const auto holdsIt = [&](const Ref<Object>& top) { return top && slot.object->IsUnder(*top); };
        if (slot.object && slot.kind != Kind::Parameter && std::ranges::none_of(tops, holdsIt))
            slot.maskedOut |= 1u << index;
    }
}

void Pose::Begin() {
    for (Slot& slot : slots) slot.value = slot.rest;
}

void Pose::Add(const AnimatorGraph::Motion& motion, float phase, float weight) {
    const std::vector<AnimationClip::Channel>& channels = motion.clip->channels;
    for (size_t i = 0; i < channels.size(); ++i) {
        Slot& slot = slots[motion.channels[i]];
        Vec4 sample = channels[i].samples.At(phase);
        // Such samples are differences from the rest value, so the rest is put back before
        // weighting.
        if (channels[i].fromRest) sample += slot.rest;
        // A quaternion and its negative are the same rotation. Samples that point away from the
        // sum are flipped, or two similar rotations could cancel out.
        const bool opposed = slot.kind == Kind::Rotation && glm::dot(sample, slot.sum) < 0;
        slot.sum += sample * (opposed ? -weight : weight);
        slot.weight += weight;
    }
}

// The layer covers the value below by its gathered weight times its own. With 10 below, one sample
// of 20 at weight 0.5 and a layer weight of 0.5, the sum is 10 and the result is 10 * 0.75 + 10 *
// 0.5 = 12.5.
void Pose::FinishLayer(int layer, float weight) {
    for (Slot& slot : slots) {
        if (slot.weight == 0) continue;
        if ((slot.maskedOut >> layer & 1) == 0) {
            const bool opposed = slot.kind == Kind::Rotation && glm::dot(slot.value, slot.sum) < 0;
            slot.value = slot.value * (1 - slot.weight * weight) + slot.sum * (opposed ? -weight : weight);
        }
        // Masked slots are cleared too, or their samples would leak into the next layer.
        slot.sum = Vec4(0);
        slot.weight = 0;
    }
}

void Pose::Write(std::span<float> parameters) {
    for (const Slot& slot : slots) {
        Object* object = slot.object.Get();
        // The root is exempt from the parent check, so the whole skeleton can be moved to another
        // parent and stay animated.
        if (!object || (object->Parent() != slot.parent && slot.object != root)) continue;
        const Vec4& value = slot.value;
        switch (slot.kind) {
            case Kind::Position: object->SetLocalPosition(value); break;
            // `Quat` takes `w` first, while the slot keeps it last.
            case Kind::Rotation: object->SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
            case Kind::Scale: object->SetLocalScale(value); break;
            case Kind::Field: WriteField(slot); break;
            case Kind::Parameter:
                if (slot.binding >= 0) parameters[slot.binding] = value.x;
        }
    }
}

void Pose::WriteField(const Slot& slot) const {
    if (slot.binding < 0) return;
    const BoundField& field = fields[slot.binding];
    // Switches can't be blended, so they flip halfway: 0.4 is off and 0.5 is on.
    const bool on = slot.value.x >= 0.5f;
    if (!field.info) return slot.object->SetActive(on);
    if (!field.component) return;
    Reader reader("animated field");
    const Reader::Step step(reader, field.info->name);
    field.info->Read(static_cast<Entity*>(field.component.Get()),
                     field.isFlag ? Value(on) : Pack(slot.value, field.width), reader);
}

}  // namespace engine
