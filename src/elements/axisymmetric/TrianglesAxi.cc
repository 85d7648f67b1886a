/*
 * Instantiates the templates that the header declares extern for the four triangle kinds, and
 * registers each kind through its static cons object. A new kind needs both its instantiation and
 * its registration line here.
 */
#include "elements/axisymmetric/TrianglesAxi.h"

template class Memb2DType<TriaAxiL1, TriaAxiMemb, tria_axi::K_TriaAxiL1, FrontSegLine, FrontTriaLine>;
template class Memb2DType<TriaAxiQ3, TriaAxiMemb, tria_axi::K_TriaAxiQ3, FrontSegQuad, FrontTriaQuad>;
template class Memb2DType<TriaAxiQ3_cm1pti, TriaAxiMemb, tria_axi::K_TriaAxiQ3_cm1pti, FrontSegQuad, FrontTriaQuad>;
template class Memb2DType<TriaAxiQ3_cmpti1003, TriaAxiMemb, tria_axi::K_TriaAxiQ3_cmpti1003, FrontSegQuad,
                          FrontTriaQuad>;

void Enregistre_triangles_axi()
{
  TriaAxiL1::cons.Enregistre();
  TriaAxiQ3::cons.Enregistre();
  TriaAxiQ3_cm1pti::cons.Enregistre();
  TriaAxiQ3_cmpti1003::cons.Enregistre();
}
