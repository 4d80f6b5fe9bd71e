#pragma once

#include "engine/animation/graph.h"

namespace engine {

class FieldInfo;

/// A graph's channels tied to one skeleton: mixes the clips' samples and writes the result to the objects.
/// What no playing clip drives goes back to how it was when this was made.
class Pose {
public:
    Pose(const AnimatorGraph& graph, Object& root);

    /// What the graph names and the skeleton lacks.
    const std::vector<std::string>& Faults() const { return faults; }

    void Begin();
    void Add(const AnimatorGraph::Motion& motion, float phase, float weight);
    /// Lays what was added since the last call over the layers before.
    void FinishLayer(int layer, float weight);
    /// Leaves alone a bone that has been taken from its parent, until it is back.
    void Write(std::span<float> parameters);

private:
    struct Slot {
        Vec4 rest{0};
        Vec4 value{0};
        Vec4 sum{0};
        float weight = 0;
        ChannelTarget::Kind kind = ChannelTarget::Kind::Position;
        unsigned maskedOut = 0;  // a bit for each layer
        int binding = -1;        // the number of its field or its parameter
        Ref<Object> object;
        Ref<Object> parent;
    };
    struct BoundField {
        Ref<Component> component;
        const FieldInfo* info = nullptr;  // null for the object's own switch
        int width = 1;
        bool isFlag = false;
    };

    void Bind(Slot& slot, const AnimatorGraph& graph, const AnimatorGraph::Channel& channel);
    void BindField(Slot& slot, const AnimatorGraph::Channel& channel);
    void ApplyMask(const AnimatorGraph::Layer& layer, size_t index);
    Ref<Object> Need(const std::string& name);
    void WriteField(const Slot& slot) const;

    Ref<Object> root;
    std::vector<Slot> slots;  // by the graph's channel
    std::vector<BoundField> fields;
    std::vector<std::string> faults;
};

}  // namespace engine
