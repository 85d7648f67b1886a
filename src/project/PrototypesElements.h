#ifndef PROTOTYPESELEMENTS_H
#define PROTOTYPESELEMENTS_H

// One object of every element class. The first object of a kind is its prototype: it
// holds no data and keeps the data shared by the elements of the kind alive while it
// lives. Built before the command file is read, in this order, destroyed in the reverse
// order.

#include "elements/solid/Hexaedres.h"
// ---- tetrahedra
#include "elements/solid/Tetraedres.h"

struct PrototypesElements
{
  Hexa hexa;
  Hexa_cm1pti hexa_cm1pti;
  Hexa_cm27pti hexa_cm27pti;
  Hexa_cm64pti hexa_cm64pti;
  HexaQ hexaQ;
  HexaQ_cm1pti hexaQ_cm1pti;
  HexaQ_cm27pti hexaQ_cm27pti;
  HexaQ_cm64pti hexaQ_cm64pti;
  HexaQComp hexaQComp;
  HexaQComp_cm1pti hexaQComp_cm1pti;
  HexaQComp_cm27pti hexaQComp_cm27pti;
  HexaQComp_cm64pti hexaQComp_cm64pti;
  // ---- tetrahedra
  Tetra tetra;
  TetraQ tetraQ;
  TetraQ_cm1pti tetraQ_cm1pti;
  TetraQ_15pti tetraQ_15pti;
};

#endif
