// Names a record's fields once, for every file format. Light enough for any header.
#pragma once

#include <boost/describe/class.hpp>

// At namespace scope, after the struct. The order given is the order in files.
#define TILLORY_RECORD(Type, ...) BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__))

// The name of a record or enumeration in MS-NRBF streams. A value is written in place, a class by reference.
#define TILLORY_NRBF_VALUE(Type, name) \
  [[maybe_unused]] constexpr ::Tillory::NrbfName NrbfNameOf(const Type*) { return {name, true}; }
#define TILLORY_NRBF_CLASS(Type, name) \
  [[maybe_unused]] constexpr ::Tillory::NrbfName NrbfNameOf(const Type*) { return {name, false}; }

namespace Tillory {

struct NrbfName {
  const char* name;
  bool isValue;
};

}  // namespace Tillory
