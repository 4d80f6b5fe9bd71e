#pragma once

#include "engine/mesh/surface.h"

namespace engine {

class Reader;
class Value;

// The kinds of shape from which content/lib/shapes.lua derives all the others. Each reads the fields of
// its own kind; `segments` is the style's, or 0 for the kind's default.

Surface MakeBox(const Value& fields, int segments, Reader& reader);
Surface MakeLathe(const Value& fields, int segments, Reader& reader);
Surface MakeLoft(const Value& fields, int segments, Reader& reader);
Surface MakeExtrusion(const Value& fields, int segments, Reader& reader);
Surface MakeFaces(const Value& fields, int segments, Reader& reader);

}  // namespace engine
