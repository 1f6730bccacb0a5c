// The variables of rooms and users as they travel. In memory they are an Object of names and values.
#pragma once

#include "smartfox/Data.h"

namespace smartfox {

enum class VariableOwner { User, Room };

/// The wire's list for `values`. A null deletes its variable. The wire knows only bools, ints, doubles, strings,
/// Objects and Arrays: other numbers are converted, and a typed array throws DataError.
Array variableRecords(const Object& values, VariableOwner owner, bool isPrivate = false, bool isPersistent = false);

/// The names and values in a list from the wire, with a null for each deleted variable.
Object variableChanges(const Array& records);

/// Writes `changes` into `variables`, removing those that are null.
void applyChanges(Object& variables, const Object& changes);

/// The element of a record at `position`; throws DataError when the record is too short.
const Data& field(const Array& record, size_t position);

} // namespace smartfox
