#ifndef SOUSTYPESVIDES_H
#define SOUSTYPESVIDES_H

// The empty lists of sub-types and of their flags the algorithms under test are built with.

#include <list>

#include "enums/EnumSousTypeCalcul.h"

namespace
{
const std::list<EnumSousTypeCalcul> kSansSousType;
const std::list<bool> kSansFlag;
}  // namespace

#endif
