/*
 * Lists, switches, deletes, renames and copies the configurations in a state. Callers name a
 * configuration, and each edit looks up its index first and returns an error before it changes
 * anything. Two rules hold throughout: names stay unique, and activeIndex keeps pointing at the
 * same configuration unless the user switches.
 */
#include "standin/state/ConfigurationEdits.h"

namespace fenlock::standin {
namespace {

Result<int> find(const State& state, const ConfigurationName& name)
{
    const int index = state.configurations.indexOf([&](const Configuration& each) { return each.name == name; });
    if (index < 0)
        return Error{"there is no such configuration"};
    return index;
}

Result<int> findForNewName(const State& state, const ConfigurationName& name, const ConfigurationName& newName)
{
    // find() succeeding means that the name is taken. This also refuses to rename a configuration
    // to the name it already has.
    if (newName.isEmpty() || find(state, newName))
        return Error{"the new name is empty or taken"};
    return find(state, name);
}

} // namespace

FLConfigurationManager listConfigurations(const State& state)
{
    FLConfigurationManager manager{.activeIndex = state.activeIndex};
    for (const Configuration& configuration : state.configurations)
        manager.names.add(configuration.name);
    return manager;
}

Result<> activateConfiguration(State& state, const ConfigurationName& name)
{
    const Result<int> index = find(state, name);
    if (!index)
        return index.error();
    state.activeIndex = quint16(*index);
    return {};
}

Result<> deleteConfiguration(State& state, const ConfigurationName& name)
{
    const Result<int> index = find(state, name);
    if (!index)
        return index.error();
    // This refusal also means that the last configuration cannot be deleted, so activeIndex still
    // has something to point at.
    if (*index == state.activeIndex)
        return Error{"the configuration is the active one"};
    state.configurations.removeAtIndex(*index);
    // Removal moves later entries down by one. With active index 3, deleting index 1 makes the
    // active configuration number 2.
    if (*index < state.activeIndex)
        --state.activeIndex;
    return {};
}

Result<> renameConfiguration(State& state, const ConfigurationName& name, const ConfigurationName& newName)
{
    const Result<int> index = findForNewName(state, name, newName);
    if (!index)
        return index.error();
    state.configurations[*index].name = newName;
    return {};
}

Result<> duplicateConfiguration(State& state, const ConfigurationName& name, const ConfigurationName& newName)
{
    const Result<int> index = findForNewName(state, name, newName);
    if (!index)
        return index.error();
    Configuration copy = state.configurations[*index];
    // The copy must get its new name before it joins the list, or two entries would share one
    // name.
    copy.name = newName;
    if (!state.configurations.add(std::move(copy)))
        return Error{"there are too many configurations"};
    return {};
}

} // namespace fenlock::standin
