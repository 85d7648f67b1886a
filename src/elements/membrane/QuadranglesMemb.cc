#include "elements/membrane/QuadranglesMemb.h"

namespace {

// The internal element of QuadQ's hourglass control: the 8-node quadrangle integrated at
// the 9 points of QuadQ's hourglass rule. Not registered: no mesh names it.
inline constexpr memb2d::ConstantesGenre K_QuadQ_hourglass =
    memb2d::Integre_a_la_regle_hourglass(memb2d::K_QuadQ, "QuadQ_cm9pti", "_cm9pti");
class QuadQ_hourglass final
  : public Memb2DType<QuadQ_hourglass, QuadraMemb, K_QuadQ_hourglass, FrontSegQuad, FrontQuadQuad>
{
 public:
  using Memb2DType<QuadQ_hourglass, QuadraMemb, K_QuadQ_hourglass, FrontSegQuad, FrontQuadQuad>::Memb2DType;
};

}  // namespace

Element* QuadraMemb::Nouvel_element_hourglass(int num_mail, int num_elt, const std::string& variante) const
{
  if (id_interpol == QUADRATIQUE && variante == K_QuadQ_hourglass.variante)
  {
    // the kind's first object is its prototype, which holds nothing: made once, first
    static const QuadQ_hourglass prototype;
    return new QuadQ_hourglass(num_mail, num_elt);
  }
  return ElemMemb2D::Nouvel_element_hourglass(num_mail, num_elt, variante);
}

void Enregistre_quadrangles_membrane()
{
  Quad::cons.Enregistre();
  Quad_cm1pti::cons.Enregistre();
  QuadQ::cons.Enregistre();
  QuadQCom::cons.Enregistre();
  QuadQCom_cm4pti::cons.Enregistre();
  QuadCCom::cons.Enregistre();
  QuadCCom_cm9pti::cons.Enregistre();
}
