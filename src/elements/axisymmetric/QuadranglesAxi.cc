/*
 * Instantiates the templates behind the seven quadrangle kinds, registers those kinds, and
 * supplies the separate element that serves QuadAxiQ's hourglass control. A request for that
 * element is met here when interpolation and variant both match; any other request goes on to
 * ElemMemb2D.
 */
#include "elements/axisymmetric/QuadranglesAxi.h"

// These lines pair with the extern template declarations of the header: a kind declared there
// without its line here would leave members undefined at link time.
template class Memb2DType<QuadAxiL1, QuadAxiMemb, quad_axi::K_QuadAxiL1, FrontSegLine, FrontQuadLine>;
template class Memb2DType<QuadAxiL1_cm1pti, QuadAxiMemb, quad_axi::K_QuadAxiL1_cm1pti, FrontSegLine, FrontQuadLine>;
template class Memb2DType<QuadAxiQ, QuadAxiMemb, quad_axi::K_QuadAxiQ, FrontSegQuad, FrontQuadQuad>;
template class Memb2DType<QuadAxiQComp, QuadAxiMemb, quad_axi::K_QuadAxiQComp, FrontSegQuad, FrontQuadQC>;
template class Memb2DType<QuadAxiQComp_cm4pti, QuadAxiMemb, quad_axi::K_QuadAxiQComp_cm4pti, FrontSegQuad,
                          FrontQuadQC>;
template class Memb2DType<QuadAxiCCom, QuadAxiMemb, quad_axi::K_QuadAxiCCom, FrontSegCub, FrontQuadCC>;
template class Memb2DType<QuadAxiCCom_cm9pti, QuadAxiMemb, quad_axi::K_QuadAxiCCom_cm9pti, FrontSegCub, FrontQuadCC>;

namespace {

// The internal element of QuadAxiQ's hourglass control: the 8-node quadrangle integrated at
// the 9 points of QuadAxiQ's hourglass rule. Not registered: no mesh names it.
inline constexpr memb2d::ConstantesGenre K_QuadAxiQ_hourglass =
    memb2d::Integre_a_la_regle_hourglass(quad_axi::K_QuadAxiQ, "QuadAxiQ_cm9pti", "_cm9pti");
// Having its own Memb2DType instantiation gives this class static members distinct from those of
// QuadAxiQ, so the 9-point and 4-point kinds do not share them.
class QuadAxiQ_hourglass final
  : public Memb2DType<QuadAxiQ_hourglass, QuadAxiMemb, K_QuadAxiQ_hourglass, FrontSegQuad, FrontQuadQuad>
{
 public:
  using Memb2DType<QuadAxiQ_hourglass, QuadAxiMemb, K_QuadAxiQ_hourglass, FrontSegQuad, FrontQuadQuad>::Memb2DType;
};

}  // namespace

Element* QuadAxiMemb::Nouvel_element_hourglass(int num_mail, int num_elt, const std::string& variante) const
{
  // The variant alone is not enough: QuadAxiCCom_cm9pti also carries "_cm9pti", but with CUBIQUE
  // interpolation.
  if (id_interpol == QUADRATIQUE && variante == K_QuadAxiQ_hourglass.variante)
  {
    // the kind's first object is its prototype, which holds nothing: made once, first
    static const QuadAxiQ_hourglass prototype;
    return new QuadAxiQ_hourglass(num_mail, num_elt);
  }
  return ElemMemb2D::Nouvel_element_hourglass(num_mail, num_elt, variante);
}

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
