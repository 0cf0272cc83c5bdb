#pragma once

#include "engine/Engine.h"
#include "engine/text/StringTables.h"

namespace Velquor {

class TextField;

/// Keeps the text field on its object showing one string-table entry in the selected locale:
///
///   <TextField style="heading"/><LocalizedText key="Home/Title"/>
///
/// It writes whenever it is enabled and whenever the locale changes. With an empty key it leaves the field alone.
class LocalizedText : public Component {
public:
    /// After the field has been written.
    Event<std::string> OnTextUpdated;

    /// "Table/Key".
    const std::string& Key() const { return key; }
    void SetEntry(std::string_view table, std::string_view entryKey, StringArguments values = {});
    void SetArguments(StringArguments values);
    void Refresh();

private:
    void Describe(Fields& fields) override;
    void Created() override;
    void Enabled() override;

    std::string key;
    StringArguments arguments;
    Ref<TextField> _field;
};

}  // namespace Velquor
