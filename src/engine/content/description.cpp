/*
 * Reads, writes and copies instances of a class through its lists of fields, without knowing the
 * class itself. AddField and AddAction fill the lists, Include joins a base class's to them, and
 * Read has Match pair each table entry with its field before the closing steps run. The order of
 * `fields` matters, since values without a name go by position.
 */
#include "engine/content/description.h"

#include <algorithm>

namespace engine {
namespace {

template <class Member>
const Member* Named(const std::vector<std::shared_ptr<const Member>>& members, std::string_view name) {
    // The first of that name wins, so a class's own member hides a base's if it was added before
    // Include.
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : found->get();
}

}  // namespace

const FieldInfo* Description::Field(std::string_view name) const {
    return Named(fields, name);
}

const ActionInfo* Description::Action(std::string_view name) const {
    return Named(actions, name);
}

void Description::Include(const Description& base) {
    fields.insert(fields.end(), base.fields.begin(), base.fields.end());
    actions.insert(actions.end(), base.actions.begin(), base.actions.end());
    // Unlike the members, a base's steps go in front, so they run before the class's own.
    afterLoad.insert(afterLoad.begin(), base.afterLoad.begin(), base.afterLoad.end());
}

void Description::Match(const Value& table, Reader& reader,
                        const std::function<void(const FieldInfo&, const Value&)>& take) const {
    if (!reader.Expect(table.IsTable(), "a table", table)) return;
    const std::vector<Value>& items = table.Items();
    if (items.size() > fields.size()) return reader.Error("too many values without a name");
    for (size_t i = 0; i < items.size(); ++i) {
        // With fields a and b, `{5, a = 6}` gives 5 to a by position, so the named a is reported.
        if (!table[fields[i]->name].IsNil()) reader.Error("\"{}\" is defined twice", fields[i]->name);
        take(*fields[i], items[i]);
    }
    for (const auto& [name, value] : table.AsTable().entries) {
        const FieldInfo* field = Field(name);
        field ? take(*field, value) : reader.Error("unknown field \"{}\"", name);
    }
}

void Description::Read(void* instance, const Value& table, Reader& reader) const {
    Match(table, reader, [&](const FieldInfo& field, const Value& value) {
        const Reader::Step step(reader, field.name);
        field.Read(instance, value, reader);
    });
    if (!table.IsTable()) return;
    // Earlier fields were filled by position: after two unnamed values, the check starts at the
    // third field.
    for (size_t i = table.Items().size(); i < fields.size(); ++i) {
        const FieldInfo& field = *fields[i];
        if (field.required && table[field.name].IsNil()) reader.Error("\"{}\" is required", field.name);
    }
    for (const auto& finish : afterLoad) finish(instance, reader);
}

Value Description::Write(void* instance) const {
    Table table;
    for (const auto& field : fields)
        table.entries.push_back({std::string(field->name), field->Write(instance)});
    return table;
}

void Description::Copy(void* to, void* from, const CloneMap& clones) const {
    for (const auto& field : fields) field->Copy(to, from, clones);
}

// Takes ownership of `owned`, but only views `name`, whose text must outlive the description.
void AddField(Description& description, FieldInfo* owned, std::string_view name, bool required) {
    owned->name = name;
    owned->required = required;
    description.fields.emplace_back(owned);
}

void AddAction(Description& description, ActionInfo* owned, std::string_view name, size_t arity) {
    owned->name = name;
    owned->arity = arity;
    description.actions.emplace_back(owned);
}

}  // namespace engine
