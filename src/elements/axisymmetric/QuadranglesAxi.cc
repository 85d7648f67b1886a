#include "elements/axisymmetric/QuadranglesAxi.h"

template class Memb2DType<QuadAxiL1, QuadAxiMemb, quad_axi::K_QuadAxiL1, FrontSegLine, FrontQuadLine>;
template class Memb2DType<QuadAxiL1_cm1pti, QuadAxiMemb, quad_axi::K_QuadAxiL1_cm1pti, FrontSegLine, FrontQuadLine>;
template class Memb2DType<QuadAxiQ, QuadAxiMemb, quad_axi::K_QuadAxiQ, FrontSegQuad, FrontQuadQuad>;
template class Memb2DType<QuadAxiQComp, QuadAxiMemb, quad_axi::K_QuadAxiQComp, FrontSegQuad, FrontQuadQC>;
template class Memb2DType<QuadAxiQComp_cm4pti, QuadAxiMemb, quad_axi::K_QuadAxiQComp_cm4pti, FrontSegQuad,
                          FrontQuadQC>;
template class Memb2DType<QuadAxiCCom, QuadAxiMemb, quad_axi::K_QuadAxiCCom, FrontSegCub, FrontQuadCC>;
template class Memb2DType<QuadAxiCCom_cm9pti, QuadAxiMemb, quad_axi::K_QuadAxiCCom_cm9pti, FrontSegCub, FrontQuadCC>;

void Enregistre_quadrangles_axi()
{
  QuadAxiL1::cons.Enregistre();
  QuadAxiL1_cm1pti::cons.Enregistre();
  QuadAxiQ::cons.Enregistre();
  QuadAxiQComp::cons.Enregistre();
  QuadAxiQComp_cm4pti::cons.Enregistre();
  QuadAxiCCom::cons.Enregistre();
  QuadAxiCCom_cm9pti::cons.Enregistre();
}
