#include "elements/membrane/QuadranglesMemb.h"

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
