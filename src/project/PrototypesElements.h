#ifndef PROTOTYPESELEMENTS_H
#define PROTOTYPESELEMENTS_H

// One object of every element class. The first object of a kind is its prototype: it
// holds no data and keeps the data shared by the elements of the kind alive while it
// lives. Built before the command file is read, in this order, destroyed in the reverse
// order.

#include "elements/solid/Hexaedres.h"
// ---- tetrahedra
#include "elements/solid/Tetraedres.h"
// ---- pentahedra
#include "elements/solid/Pentaedres.h"
// ---- bars
#include "elements/bars/Biel_axi.h"
#include "elements/bars/Biel_axiQ.h"
#include "elements/bars/Biellette.h"
#include "elements/bars/BielletteQ.h"
// ---- beams
#include "elements/beams/PoutSimple1.h"
// ---- axisymmetric triangles and quadrangles
#include "elements/axisymmetric/QuadranglesAxi.h"
#include "elements/axisymmetric/TrianglesAxi.h"
// ---- plane and membrane triangles and quadrangles
#include "elements/membrane/QuadranglesMemb.h"
#include "elements/membrane/TrianglesMemb.h"
// ---- SFE shells
#include "elements/sfe/TriaSfe.h"
// ---- thermal bar
#include "elements/thermal/BielletteThermi.h"
// ---- point elements of the UMAT service
#include "umat/ElemPoint_CP.h"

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
  // ---- pentahedra
  PentaL pentaL;
  PentaL_cm1pti pentaL_cm1pti;
  PentaL_cm6pti pentaL_cm6pti;
  PentaQ pentaQ;
  PentaQ_cm3pti pentaQ_cm3pti;
  PentaQ_cm9pti pentaQ_cm9pti;
  PentaQ_cm12pti pentaQ_cm12pti;
  PentaQ_cm18pti pentaQ_cm18pti;
  PentaQComp pentaQComp;
  PentaQComp_cm9pti pentaQComp_cm9pti;
  PentaQComp_cm12pti pentaQComp_cm12pti;
  PentaQComp_cm18pti pentaQComp_cm18pti;
  // ---- bars
  Biellette biellette;
  BielletteQ bielletteQ;
  Biel_axi biel_axi;
  Biel_axiQ biel_axiQ;
  // ---- beams
  PoutSimple1 poutSimple1;
  // ---- axisymmetric triangles and quadrangles
  TriaAxiL1 triaAxiL1;
  TriaAxiQ3 triaAxiQ3;
  TriaAxiQ3_cm1pti triaAxiQ3_cm1pti;
  TriaAxiQ3_cmpti1003 triaAxiQ3_cmpti1003;
  QuadAxiL1 quadAxiL1;
  QuadAxiL1_cm1pti quadAxiL1_cm1pti;
  QuadAxiQ quadAxiQ;
  QuadAxiQComp quadAxiQComp;
  QuadAxiQComp_cm4pti quadAxiQComp_cm4pti;
  QuadAxiCCom quadAxiCCom;
  QuadAxiCCom_cm9pti quadAxiCCom_cm9pti;
  // ---- plane and membrane triangles and quadrangles
  TriaMembL1 triaMembL1;
  TriaMembQ3 triaMembQ3;
  TriaMembQ3_cm1pti triaMembQ3_cm1pti;
  TriaQ3_cmpti1003 triaQ3_cmpti1003;
  TriaCub triaCub;
  TriaCub_cm4pti triaCub_cm4pti;
  Quad quad;
  Quad_cm1pti quad_cm1pti;
  QuadQ quadQ;
  QuadQCom quadQCom;
  QuadQCom_cm4pti quadQCom_cm4pti;
  QuadCCom quadCCom;
  QuadCCom_cm9pti quadCCom_cm9pti;
  // ---- SFE shells
  TriaSfe1 triaSfe1;
  TriaSfe1_cm5pti triaSfe1_cm5pti;
  TriaSfe2 triaSfe2;
  TriaSfe3 triaSfe3;
  TriaSfe3_3D triaSfe3_3D;
  TriaSfe3C triaSfe3C;
  TriaSfe3_cm3pti triaSfe3_cm3pti;
  TriaSfe3_cm4pti triaSfe3_cm4pti;
  TriaSfe3_cm5pti triaSfe3_cm5pti;
  TriaSfe3_cm6pti triaSfe3_cm6pti;
  TriaSfe3_cm7pti triaSfe3_cm7pti;
  TriaSfe3_cm12pti triaSfe3_cm12pti;
  TriaSfe3_cm13pti triaSfe3_cm13pti;
  TriaQSfe1 triaQSfe1;
  TriaQSfe3 triaQSfe3;
  // ---- thermal bar
  BielletteThermi bielletteThermi;
  // ---- point elements of the UMAT service (-1: the problem's dimension)
  ElemPoint elemPoint{-1};
  ElemPoint_CP elemPoint_CP;
};

#endif
